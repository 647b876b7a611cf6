// For sessions without a window manager: sends a window the close request
// that a window manager's close box sends (WM_DELETE_WINDOW), or, with
// --focus, prints which window has the keyboard focus (its id in decimal,
// "root", "pointer-root" or "none"). With --ping WINDOW-ID it asks the
// window's program for the answer a window manager's ping gets
// (_NET_WM_PING), twice, and waits at most 5 s for each: once answered, the
// program has taken in every event sent to it before, and what those
// events posted for later.
#include <xcb/xcb.h>

#include <sys/select.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "xcb_atom.h"

// Sends one ping to WINDOW and waits for its answer on the root window.
static bool Ping(xcb_connection_t* c, xcb_window_t root, xcb_window_t window, std::uint32_t token) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(c, "_NET_WM_PING");
    event.data.data32[1] = token;
    event.data.data32[2] = window;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    const int fd = xcb_get_file_descriptor(c);
    for (int waited = 0; waited < 500;) {
        while (xcb_generic_event_t* got = xcb_poll_for_event(c)) {
            const auto* answer = reinterpret_cast<xcb_client_message_event_t*>(got);
            const bool answered = (got->response_type & 0x7F) == XCB_CLIENT_MESSAGE && answer->window == root &&
                                  answer->data.data32[1] == token;
            std::free(got);
            if (answered) return true;
        }
        if (xcb_connection_has_error(c)) return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval tick{0, 10000};
        if (select(fd + 1, &readable, nullptr, nullptr, &tick) == 0) ++waited;
    }
    return false;
}

int main(int argc, char** argv) {
    const bool ping = argc == 3 && std::strcmp(argv[1], "--ping") == 0;
    if (argc != 2 && !ping) {
        std::fprintf(stderr, "usage: %s WINDOW-ID | --focus | --ping WINDOW-ID\n", argv[0]);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    int status = 0;
    if (ping) {
        // Answers go to the root window, by one of these masks or the other.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        const auto window = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
        if (!Ping(c, root, window, 0x5157) || !Ping(c, root, window, 0x5158)) {
            std::fprintf(stderr, "%s: window %s did not answer a ping\n", argv[0], argv[2]);
            status = 1;
        }
    } else if (std::strcmp(argv[1], "--focus") == 0) {
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t w = focus ? focus->focus : XCB_NONE;
        if (w == XCB_NONE)
            std::puts("none");
        else if (w == XCB_INPUT_FOCUS_POINTER_ROOT)
            std::puts("pointer-root");
        else if (w == root)
            std::puts("root");
        else
            std::printf("%u\n", w);
        std::free(focus);
    } else {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
        event.type = Atom(c, "WM_PROTOCOLS");
        event.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_void_cookie_t sent =
            xcb_send_event_checked(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        if (xcb_generic_error_t* error = xcb_request_check(c, sent)) {
            std::fprintf(stderr, "%s: cannot send to window %s\n", argv[0], argv[1]);
            std::free(error);
            status = 1;
        }
    }
    xcb_disconnect(c);
    return status;
}
