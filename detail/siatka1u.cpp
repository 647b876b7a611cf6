#include "detail/siatka1u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka1", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Włodzimerz Marewski",
    .elements = {
        Title("Label1", 120, 16, "Włodzimierz Marewski"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 33,
            "@@@"),
    }});
}  // namespace

Tsiatka1* siatka1;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka1, definition, Label1, Label2, Label3)
