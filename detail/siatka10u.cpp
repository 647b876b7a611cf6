#include "detail/siatka10u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka10", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Włodzimierz Worelski",
    .elements = {
        Title("Label1", 120, 16, "Włodzimierz Worelski"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 393, 41,
            "@@@"),
    }});
}  // namespace

Tsiatka10* siatka10;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka10, definition, Label1, Label2, Label3)
