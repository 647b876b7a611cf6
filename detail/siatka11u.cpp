#include "detail/siatka11u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka11", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Zbigniew Hornicki",
    .elements = {
        Title("Label1", 136, 16, "Zbigniew Hornicki"),
        Line("Label2", 144, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 49,
            "@@@"),
    }});
}  // namespace

Tsiatka11* siatka11;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka11, definition, Label1, Label2, Label3)
