#include "detail/glinarskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "glinarski", .left = 190, .top = 86, .clientSize = forms::Size{445, 216},
    .caption = "Robert Glinarski",
    .elements = {
        Title("Label1", 120, 16, "Robert Glinarski"),
        Line("Label2", 176, 40, "@@ year @@"),
        Box("Label3", 24, 88, 409, 41,
            "@@@"),
        Box("Label4", 24, 128, 397, 25,
            "@@@"),
    }});
}  // namespace

Tglinarski* glinarski;
DETAIL_WINDOW_CONSTRUCTOR(Tglinarski, definition, Label1, Label2, Label3, Label4)
