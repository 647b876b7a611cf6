#include "detail/nowerskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "nowerski", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Dariusz Nowerski",
    .elements = {
        Title("Label1", 136, 16, "Dariusz Nowerski"),
        Box("Label3", 24, 88, 409, 33,
            "@@@"),
    }});
}  // namespace

Tnowerski* nowerski;
DETAIL_WINDOW_CONSTRUCTOR(Tnowerski, definition, Label1, Label3)
