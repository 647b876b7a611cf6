#include "detail/turbanowskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "turbanowski", .left = 190, .top = 86, .clientSize = forms::Size{445, 158},
    .caption = "Lech Turbanowski",
    .elements = {
        Title("Label1", 136, 16, "Lech Turbanowski"),
        Line("Label2", 141, 40, "@@ date, place @@"),
        Box("Label3", 24, 80, 409, 33,
            "@@@"),
    }});
}  // namespace

Tturbanowski* turbanowski;
DETAIL_WINDOW_CONSTRUCTOR(Tturbanowski, definition, Label1, Label2, Label3)
