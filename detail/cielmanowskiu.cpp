#include "detail/cielmanowskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "cielmanowski", .left = 192, .top = 87, .clientSize = forms::Size{442, 419},
    .caption = "Waldemar Cielmanowski",
    .elements = {
        Title("Label1", 121, 24, "Waldemar Cielmanowski"),
        Line("Label2", 150, 48, "@@ date, place @@"),
        Line("Label3", 24, 80, "@@@"),
        Line("Label4", 24, 95, "@@@"),
        Line("Label5", 24, 109, "@@@"),
        Box("Label6", 24, 122, 385, 58,
            "@@@"),
        Picture("Image1", 141, 209, 153, 209),
    }});
}  // namespace

Tcielmanowski* cielmanowski;
DETAIL_WINDOW_CONSTRUCTOR(Tcielmanowski, definition, Label1, Label2, Label3, Label4, Label5, Label6, Image1)
