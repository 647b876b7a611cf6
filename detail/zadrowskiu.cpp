#include "detail/zadrowskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "zadrowski", .left = 190, .top = 87, .clientSize = forms::Size{446, 376},
    .caption = "Daved Zadrowski",
    .elements = {
        Title("Label1", 151, 40, "Daved Zadrowski"),
        Line("Label2", 151, 64, "@@ date, place @@"),
        Box("Label3", 32, 96, 394, 45,
            "@@@"),
        Picture("Image1", 154, 152, 150, 203),
    }});
}  // namespace

Tzadrowski* zadrowski;
DETAIL_WINDOW_CONSTRUCTOR(Tzadrowski, definition, Label1, Label2, Label3, Image1)
