#include "detail/sobenu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "soben", .left = 190, .top = 90, .clientSize = forms::Size{444, 177},
    .caption = "Józef Soben",
    .elements = {
        Title("Label1", 144, 24, "Józef Soben"),
        Line("Label2", 128, 48, "@@ date, place @@"),
        Box("Label3", 32, 72, 385, 33,
            "@@@"),
        Box("Label4", 32, 99, 385, 33,
            "@@@"),
    }});
}  // namespace

Tsoben* soben;
DETAIL_WINDOW_CONSTRUCTOR(Tsoben, definition, Label1, Label2, Label3, Label4)
