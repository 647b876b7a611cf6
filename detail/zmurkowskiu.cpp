#include "detail/zmurkowskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "zmurkowski", .left = 190, .top = 86, .clientSize = forms::Size{445, 181},
    .caption = "Tadeusz Żmurkowski",
    .elements = {
        Title("Label1", 136, 16, "Tadeusz Żmurkowski"),
        Line("Label2", 152, 40, "@@ life dates @@"),
        Box("Label3", 24, 88, 409, 41,
            "@@@"),
    }});
}  // namespace

Tzmurkowski* zmurkowski;
DETAIL_WINDOW_CONSTRUCTOR(Tzmurkowski, definition, Label1, Label2, Label3)
