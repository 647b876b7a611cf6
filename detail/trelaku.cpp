#include "detail/trelaku.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "trelak", .left = 191, .top = 89, .clientSize = forms::Size{442, 191},
    .caption = "Marian Trelak",
    .elements = {
        Title("Label1", 136, 32, "Marian Trelak"),
        Line("Label2", 136, 56, "@@ date, place @@"),
        Box("Label3", 16, 88, 401, 33,
            "@@@"),
        Line("Label4", 16, 114, "@@@"),
    }});
}  // namespace

Ttrelak* trelak;
DETAIL_WINDOW_CONSTRUCTOR(Ttrelak, definition, Label1, Label2, Label3, Label4)
