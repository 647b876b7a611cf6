// Prints what a window declared by the time it was mapped: for every
// top-level window created after the start, one line at each MapNotify,
//   0xID WM_TRANSIENT_FOR=0xOWNER|none MOTIF=FLAGS,FUNCTIONS,DECORATIONS|none
// A window manager reads these at the window's MapRequest, before it maps
// the window (openbox with the server grabbed), so a property written after
// the map request is reported after the map line. Runs until it is ended.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "xcb_atom.h"

namespace {

// The property's 32-bit values as "0xA,0xB", or "none".
std::string Read(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 8), nullptr);
    std::string text = "none";
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) > 0) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        text.clear();
        for (int i = 0; i < count && i < 3; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "%s0x%x", i ? "," : "", values[i]);
            text += number;
        }
    }
    std::free(reply);
    return text;
}

struct Declared {
    std::string owner = "none";
    std::string motif = "none";
};

}  // namespace

int main() {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t motif = Atom(c, "_MOTIF_WM_HINTS");
    const std::uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(c);
    std::printf("watching\n");
    std::fflush(stdout);

    std::map<xcb_window_t, Declared> windows;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        switch (event->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent != root || created->override_redirect) break;
            const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, &mask);
            // Read once selected: a later change comes as a notice.
            Declared& declared = windows[created->window];
            declared.owner = Read(c, created->window, XCB_ATOM_WM_TRANSIENT_FOR);
            declared.motif = Read(c, created->window, motif);
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            const auto found = windows.find(notify->window);
            if (found == windows.end()) break;
            std::string* value = notify->atom == XCB_ATOM_WM_TRANSIENT_FOR ? &found->second.owner
                                 : notify->atom == motif                   ? &found->second.motif
                                                                           : nullptr;
            if (!value) break;
            *value = notify->state == XCB_PROPERTY_DELETE ? "none" : Read(c, notify->window, notify->atom);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const auto found = windows.find(mapped->window);
            if (found == windows.end() || mapped->event != mapped->window) break;
            std::printf("0x%x WM_TRANSIENT_FOR=%s MOTIF=%s\n", mapped->window, found->second.owner.c_str(),
                        found->second.motif.c_str());
            std::fflush(stdout);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            windows.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
            break;
        default:
            break;
        }
        std::free(event);
    }
    return 0;
}
