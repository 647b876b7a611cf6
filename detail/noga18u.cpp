#include "detail/noga18u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "noga18", .left = 194, .top = 87, .clientSize = forms::Size{442, 156},
    .caption = "Ryszard Tarczak",
    .elements = {
        Title("Label1", 128, 16, "Ryszard Tarczak"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 393, 49,
            "@@@"),
    }});
}  // namespace

Tnoga18* noga18;
DETAIL_WINDOW_CONSTRUCTOR(Tnoga18, definition, Label1, Label2, Label3)
