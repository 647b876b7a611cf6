#include "detail/siatka7u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "siatka7", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Mirosław Tobrzewski",
    .elements = {
        Title("Label1", 118, 16, "Mirosław Tobrzewski"),
        Line("Label2", 143, 40, "@@ date, place @@"),
        Box("Label3", 24, 88, 409, 33,
            "@@@"),
    }});
}  // namespace

Tsiatka7* siatka7;
DETAIL_WINDOW_CONSTRUCTOR(Tsiatka7, definition, Label1, Label2, Label3)
