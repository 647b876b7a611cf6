#include "detail/piechalu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "piechal", .left = 190, .top = 86, .clientSize = forms::Size{445, 158},
    .caption = "Jacek Piechal",
    .elements = {
        Title("Label1", 152, 16, "Jacek Piechal"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 41,
            "@@@"),
    }});
}  // namespace

Tpiechal* piechal;
DETAIL_WINDOW_CONSTRUCTOR(Tpiechal, definition, Label1, Label2, Label3)
