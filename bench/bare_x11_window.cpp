// The least an X11 client does to show the index window's frame: a 451x560
// window at 192,3 whose background the X server fills with cream; it then
// waits until it is killed or its display goes away.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

#include "x11_screen.h"

using namespace x11_screen;

int main() {
    Screen screen{};
    if (!OpenScreen("bare_x11_window", screen)) return 1;
    xcb_connection_t* const connection = screen.connection;
    const std::uint32_t cream = PixelOf(0xfffbf0, *screen.visual);

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {cream, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 192, 3, 451, 560, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.visual->visual_id, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    const char title[] = "bare";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    // WM_NORMAL_HINTS: the program placed it (USPosition | PPosition), the
    // frame's corner at the position (NorthWest gravity).
    std::uint32_t hints[18] = {};
    hints[0] = 1u | 4u | 512u;
    hints[1] = 192;
    hints[2] = 3;
    hints[3] = 451;
    hints[4] = 560;
    hints[17] = 1;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        18, hints);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) std::free(event);
    xcb_disconnect(connection);
    return 0;
}
