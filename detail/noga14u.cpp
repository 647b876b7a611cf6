#include "detail/noga14u.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "noga14", .left = 195, .top = 88, .clientSize = forms::Size{442, 165},
    .caption = "Marian Kolimiński",
    .elements = {
        Title("Label1", 128, 16, "Marian Kolimiński"),
        Line("Label2", 136, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 49,
            "@@@"),
    }});
}  // namespace

Tnoga14* noga14;
DETAIL_WINDOW_CONSTRUCTOR(Tnoga14, definition, Label1, Label2, Label3)
