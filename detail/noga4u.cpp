#include "detail/noga4u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "noga4", .left = 194, .top = 87, .clientSize = forms::Size{442, 172},
    .caption = "Daved Parchoń",
    .elements = {
        Title("Label1", 144, 16, "Daved Parchoń"),
        Line("Label2", 128, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 49,
            "@@@"),
    }});
}  // namespace

Tnoga4* noga4;
DETAIL_WINDOW_CONSTRUCTOR(Tnoga4, definition, Label1, Label2, Label3)
