#include "detail/darnowskau.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "darnowska", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Kamila Darnowska",
    .elements = {
        Title("Label1", 120, 16, "Kamila Darnowska"),
        Box("Label3", 40, 88, 409, 33,
            "@@@"),
    }});
}  // namespace

Tdarnowska* darnowska;
DETAIL_WINDOW_CONSTRUCTOR(Tdarnowska, definition, Label1, Label3)
