#include "detail/siatka9u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka9", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Ryszard Fentek",
    .elements = {
        Title("Label1", 144, 16, "Ryszard Fentek"),
        Line("Label2", 125, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 41,
            "@@@"),
    }});
}  // namespace

Tsiatka9* siatka9;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka9, definition, Label1, Label2, Label3)
