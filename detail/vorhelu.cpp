#include "detail/vorhelu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "vorhel", .left = 190, .top = 86, .clientSize = forms::Size{445, 195},
    .caption = "Renata Vorhel",
    .elements = {
        Title("Label1", 160, 16, "Renata Vorhel"),
        Line("Label2", 192, 40, "@@ year @@"),
        Box("Label3", 24, 96, 385, 57,
            "@@@"),
    }});
}  // namespace

Tvorhel* vorhel;
DETAIL_WINDOW_CONSTRUCTOR(Tvorhel, definition, Label1, Label2, Label3)
