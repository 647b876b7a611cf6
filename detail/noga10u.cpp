#include "detail/noga10u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "noga10", .left = 194, .top = 87, .clientSize = forms::Size{442, 177},
    .caption = "Grzegorz Bremo",
    .elements = {
        Title("Label1", 144, 16, "Grzegorz Bremo"),
        Line("Label2", 141, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 401, 57,
            "@@@"),
    }});
}  // namespace

Tnoga10* noga10;
DETAIL_WINDOW_CONSTRUCTOR(Tnoga10, definition, Label1, Label2, Label3)
