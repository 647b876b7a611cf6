#include "detail/wirgalskau.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "wirgalska", .left = 192, .top = 87, .clientSize = forms::Size{444, 286},
    .caption = "Halina Wirgalska",
    .elements = {
        Title("Label1", 24, 22, "Halina Wirgalska-Kolbrecka-Wandelska"),
        Wrapped("Label3", 40, 72, 358,
                "@@@"),
        Wrapped("Label4", 40, 112, 368,
                "@@@"),
        Line("Label2", 124, 45, "@@ life dates @@"),
        Picture("Image1", 133, 160, 172, 102),
    }});
}  // namespace

Twirgalska* wirgalska;
DETAIL_WINDOW_CONSTRUCTOR(Twirgalska, definition, Label1, Label3, Label4, Label2, Image1)
