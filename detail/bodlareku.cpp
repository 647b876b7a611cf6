#include "detail/bodlareku.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "bodlarek", .left = 191, .top = 85, .clientSize = forms::Size{444, 184},
    .caption = "Jan Bodlarek",
    .elements = {
        Title("Label1", 149, 32, "Jan Bodlarek"),
        Line("Label2", 156, 56, "@@ date, place @@"),
        Box("Label3", 36, 104, 371, 41,
            "@@@"),
    }});
}  // namespace

Tbodlarek* bodlarek;
DETAIL_WINDOW_CONSTRUCTOR(Tbodlarek, definition, Label1, Label2, Label3)
