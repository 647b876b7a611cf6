#include "detail/scheme.h"

namespace detail {

namespace {
const TFont titleFont{.Height = -16, .Color = clMaroon, .Style = fsBold};
const TFont largeTitleFont{.Height = -19, .Color = clMaroon, .Style = fsBold};
}  // namespace

FormDef DetailWindow(FormDef window) {
    window.borderStyle = bsSingle;
    window.borderIcons = biSystemMenu;
    window.color = clWhite;
    return window;
}

FormDef SizableDetailWindow(FormDef window) {
    window.color = clWhite;
    return window;
}

ElementDef Title(std::string_view name, int left, int top, std::string_view text) {
    return {.name = name, .left = left, .top = top, .caption = text, .font = titleFont};
}

ElementDef LargeTitle(std::string_view name, int left, int top, std::string_view text) {
    return {.name = name, .left = left, .top = top, .caption = text, .font = largeTitleFont};
}

ElementDef OnDesktopColour(ElementDef title) {
    title.color = clBackground;
    return title;
}

ElementDef Line(std::string_view name, int left, int top, std::string_view text) {
    return {.name = name, .left = left, .top = top, .caption = text};
}

ElementDef Wrapped(std::string_view name, int left, int top, int width, std::string_view text) {
    return {.name = name, .left = left, .top = top, .width = width, .caption = text, .wordWrap = true};
}

ElementDef Box(std::string_view name, int left, int top, int width, int height, std::string_view text) {
    return {.name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = text, .autoSize = false, .wordWrap = true};
}

ElementDef Picture(std::string_view name, int left, int top, int width, int height,
                   std::span<const std::uint8_t> jpeg) {
    return {.kind = forms::Kind::Image, .name = name, .left = left, .top = top,
            .width = width, .height = height, .picture = jpeg};
}

}  // namespace detail
