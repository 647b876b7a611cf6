#include "detail/lisowieckau.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "lisowiecka", .left = 191, .top = 85, .clientSize = forms::Size{444, 169},
    .caption = "Halina Lisowiecka",
    .elements = {
        Title("Label1", 109, 32, "Halina Lisowiecka - Dietzel"),
        Line("Label2", 156, 56, "@@ date, place @@"),
        Line("Label3", 36, 88, "@@@"),
        Wrapped("Label4", 35, 101, 358,
                "@@@"),
        Line("Label5", 35, 126, "@@@"),
    }});
}  // namespace

Tlisowiecka* lisowiecka;
DETAIL_WINDOW_CONSTRUCTOR(Tlisowiecka, definition, Label1, Label2, Label3, Label4, Label5)
