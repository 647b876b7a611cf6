#include "detail/fidrachu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "fidrach", .left = 191, .top = 85, .clientSize = forms::Size{444, 204},
    .caption = "Zygmunt Fidrach",
    .elements = {
        Title("Label1", 141, 32, "Zygmunt Fidrach"),
        Line("Label2", 153, 56, "@@ date, place @@"),
        Box("Label3", 36, 96, 371, 57,
            "@@@"),
        Box("Label4", 36, 149, 377, 13,
            "@@@"),
    }});
}  // namespace

Tfidrach* fidrach;
DETAIL_WINDOW_CONSTRUCTOR(Tfidrach, definition, Label1, Label2, Label3, Label4)
