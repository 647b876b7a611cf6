#include "detail/wiltoszczyku.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "wiltoszczyk", .left = 190, .top = 86, .clientSize = forms::Size{445, 158},
    .caption = "Daved Wiltoszczyk",
    .elements = {
        Title("Label1", 136, 16, "Daved Wiltoszczyk"),
        Line("Label2", 144, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 33,
            "@@@"),
    }});
}  // namespace

Twiltoszczyk* wiltoszczyk;
DETAIL_WINDOW_CONSTRUCTOR(Twiltoszczyk, definition, Label1, Label2, Label3)
