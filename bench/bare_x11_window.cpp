// The least an X11 client does to show the index window's frame: a 451x560
// window at 192,3 whose background the X server fills with cream; it then
// waits until it is killed or its display goes away.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::uint32_t Channel(unsigned value, std::uint32_t mask) {
    if (!mask) return 0;
    int shift = 0, bits = 0;
    while (!((mask >> shift) & 1u)) ++shift;
    while ((mask >> (shift + bits)) & 1u) ++bits;
    return ((bits >= 8 ? value << (bits - 8) : value >> (8 - bits)) << shift) & mask;
}

xcb_visualtype_t* RootVisual(const xcb_screen_t* screen) {
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths))
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals))
            if (visuals.data->visual_id == screen->root_visual) return visuals.data;
    return nullptr;
}

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bare_x11_window: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_visualtype_t* visual = RootVisual(screen);
    if (!visual) return 1;
    const std::uint32_t cream =
        Channel(255, visual->red_mask) | Channel(251, visual->green_mask) | Channel(240, visual->blue_mask);

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t values[] = {cream, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 192, 3, 451, 560, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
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
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) std::free(event);
    xcb_disconnect(connection);
    return 0;
}
