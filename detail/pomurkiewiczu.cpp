#include "detail/pomurkiewiczu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = SizableDetailWindow({
    .name = "pomurkiewicz", .left = 190, .top = 87, .outerSize = forms::Size{450, 375},
    .caption = "Zdzisław  Pomurkiewicz",
    .elements = {
        Title("Label1", 125, 32, "Zdzisław Pomurkiewicz"),
        Line("Label2", 136, 56, "@@ life dates @@"),
        Box("Label3", 23, 88, 413, 33,
            "@@@"),
        Box("Label4", 23, 115, 409, 41,
            "@@@"),
        Picture("Image1", 151, 182, 145, 153),
    }});
}  // namespace

Tpomurkiewicz* pomurkiewicz;
DETAIL_WINDOW_CONSTRUCTOR(Tpomurkiewicz, definition, Label1, Label2, Label3, Label4, Image1)
