#include "detail/siatka6u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka6", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Wiesław Mierzbicki",
    .elements = {
        Title("Label1", 128, 16, "Wiesław Mierzbicki"),
        Line("Label2", 109, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 41,
            "@@@"),
    }});
}  // namespace

Tsiatka6* siatka6;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka6, definition, Label1, Label2, Label3)
