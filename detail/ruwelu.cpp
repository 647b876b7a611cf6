#include "detail/ruwelu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "ruwel", .left = 190, .top = 86, .clientSize = forms::Size{445, 158},
    .caption = "Zazazidud Ruwel",
    .elements = {
        Title("Label1", 136, 16, "Zazazidud Ruwel"),
        Line("Label2", 146, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 33,
            "@@@"),
    }});
}  // namespace

Truwel* ruwel;
DETAIL_WINDOW_CONSTRUCTOR(Truwel, definition, Label1, Label2, Label3)
