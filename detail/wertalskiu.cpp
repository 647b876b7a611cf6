#include "detail/wertalskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "wertalski", .left = 193, .top = 85, .clientSize = forms::Size{441, 423},
    .caption = "Ireneusz Wertalski",
    .elements = {
        Title("Label1", 149, 24, "Ireneusz Wertalski"),
        Line("Label2", 153, 47, "@@ date, place @@"),
        Box("Label3", 24, 80, 401, 33,
            "@@@"),
        Box("Label4", 24, 106, 385, 41,
            "@@@"),
        Box("Label5", 24, 144, 393, 38,
            "@@@"),
        Picture("Image1", 160, 206, 137, 209),
    }});
}  // namespace

Twertalski* wertalski;
DETAIL_WINDOW_CONSTRUCTOR(Twertalski, definition, Label1, Label2, Label3, Label4, Label5, Image1)
