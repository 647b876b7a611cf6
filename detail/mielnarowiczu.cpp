#include "detail/mielnarowiczu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "mielnarowicz", .left = 190, .top = 86, .clientSize = forms::Size{445, 192},
    .caption = "Władysław Mielnarowicz",
    .elements = {
        Title("Label1", 120, 16, "Władysław Mielnarowicz"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 49,
            "@@@"),
        Line("Label4", 24, 128, "@@@"),
    }});
}  // namespace

Tmielnarowicz* mielnarowicz;
DETAIL_WINDOW_CONSTRUCTOR(Tmielnarowicz, definition, Label1, Label2, Label3, Label4)
