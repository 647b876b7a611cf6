#include "detail/semplaku.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "semplak", .left = 190, .top = 86, .clientSize = forms::Size{445, 188},
    .caption = "Daved Semplak",
    .elements = {
        Title("Label1", 146, 16, "Daved Semplak"),
        Line("Label2", 138, 40, "@@ date, place @@"),
        Box("Label3", 32, 88, 385, 57,
            "@@@"),
    }});
}  // namespace

Tsemplak* semplak;
DETAIL_WINDOW_CONSTRUCTOR(Tsemplak, definition, Label1, Label2, Label3)
