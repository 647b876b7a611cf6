#include "detail/noga17u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "noga17", .left = 194, .top = 87, .clientSize = forms::Size{442, 179},
    .caption = "Antoni Wielgoszewski",
    .elements = {
        Title("Label1", 128, 16, "Antoni Wielgoszewski"),
        Line("Label2", 104, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 393, 49,
            "@@@"),
    }});
}  // namespace

Tnoga17* noga17;
DETAIL_WINDOW_CONSTRUCTOR(Tnoga17, definition, Label1, Label2, Label3)
