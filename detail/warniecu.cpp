#include "detail/warniecu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "warniec", .left = 190, .top = 86, .clientSize = forms::Size{445, 179},
    .caption = "Kazimierz Warnieć",
    .elements = {
        Title("Label1", 136, 16, "Kazimierz Warnieć"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 49,
            "@@@"),
    }});
}  // namespace

Twarniec* warniec;
DETAIL_WINDOW_CONSTRUCTOR(Twarniec, definition, Label1, Label2, Label3)
