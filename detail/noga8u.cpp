#include "detail/noga8u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "noga8", .left = 194, .top = 87, .clientSize = forms::Size{442, 158},
    .caption = "Hubert Banatka",
    .elements = {
        Title("Label1", 136, 16, "Hubert Banatka"),
        Line("Label2", 120, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 49,
            "@@@"),
    }});
}  // namespace

Tnoga8* noga8;
DETAIL_WINDOW_CONSTRUCTOR(Tnoga8, definition, Label1, Label2, Label3)
