#include "detail/siatka2u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka2", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Bronisław Trusel",
    .elements = {
        Title("Label1", 144, 16, "Bronisław Trusel"),
        Line("Label2", 104, 40, "@@ date, place @@"),
        Box("Label3", 32, 88, 409, 41,
            "@@@"),
    }});
}  // namespace

Tsiatka2* siatka2;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka2, definition, Label1, Label2, Label3)
