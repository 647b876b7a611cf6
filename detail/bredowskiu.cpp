#include "detail/bredowskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "bredowski", .left = 192, .top = 88, .clientSize = forms::Size{442, 304},
    .caption = "Janusz Bredowski",
    .elements = {
        OnDesktopColour(Title("Label1", 128, 24, "Janusz Bredowski")),
        Line("Label2", 104, 48, "@@ life dates @@"),
        Wrapped("Label3", 35, 80, 362,
                "@@@"),
        Wrapped("Label4", 35, 106, 374,
                "@@@"),
        Picture("Image1", 152, 184, 120, 100),
    }});
}  // namespace

Tbredowski* bredowski;
DETAIL_WINDOW_CONSTRUCTOR(Tbredowski, definition, Label1, Label2, Label3, Label4, Image1)
