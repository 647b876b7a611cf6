#include "detail/noga3u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "noga3", .left = 194, .top = 87, .clientSize = forms::Size{442, 161},
    .caption = "Robert Wilmuga",
    .elements = {
        Title("Label1", 128, 16, "Robert Wilmuga"),
        Line("Label2", 128, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 49,
            "@@@"),
    }});
}  // namespace

Tnoga3* noga3;
DETAIL_WINDOW_CONSTRUCTOR(Tnoga3, definition, Label1, Label2, Label3)
