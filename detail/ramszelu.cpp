#include "detail/ramszelu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "ramszel", .left = 190, .top = 86, .clientSize = forms::Size{445, 187},
    .caption = "Witold Ramszel",
    .elements = {
        Title("Label1", 143, 16, "Witold Ramszel"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 41,
            "@@@"),
        Line("Label4", 24, 120, "@@@"),
    }});
}  // namespace

Tramszel* ramszel;
DETAIL_WINDOW_CONSTRUCTOR(Tramszel, definition, Label1, Label2, Label3, Label4)
