#include "detail/siatka4u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka4", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Edward Pardek",
    .elements = {
        Title("Label1", 144, 16, "Edward Pardek"),
        Line("Label2", 101, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 41,
            "@@@"),
    }});
}  // namespace

Tsiatka4* siatka4;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka4, definition, Label1, Label2, Label3)
