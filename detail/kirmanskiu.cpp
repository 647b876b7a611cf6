#include "detail/kirmanskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "kirmanski", .left = 191, .top = 85, .clientSize = forms::Size{444, 209},
    .caption = "Józef Kirmański",
    .elements = {
        Title("Label1", 149, 32, "Józef Kirmański"),
        Line("Label2", 134, 56, "@@ date, place @@"),
        Box("Label3", 32, 104, 385, 57,
            "@@@"),
    }});
}  // namespace

Tkirmanski* kirmanski;
DETAIL_WINDOW_CONSTRUCTOR(Tkirmanski, definition, Label1, Label2, Label3)
