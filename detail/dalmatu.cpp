#include "detail/dalmatu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "dalmat", .left = 192, .top = 87, .clientSize = forms::Size{442, 398},
    .caption = "Mateusz Dalmatowicz",
    .elements = {
        Title("Label1", 104, 24, "Mateusz Dalmatowicz"),
        Line("Label2", 168, 48, "@@ year @@"),
        Wrapped("Label3", 16, 96, 407,
                "@@@"),
        Picture("Image1", 75, 176, 262, 203),
    }});
}  // namespace

Tdalmat* dalmat;
DETAIL_WINDOW_CONSTRUCTOR(Tdalmat, definition, Label1, Label2, Label3, Image1)
