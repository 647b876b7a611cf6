#include "detail/ledwinu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "ledwin", .left = 191, .top = 85, .clientSize = forms::Size{444, 181},
    .caption = "Władysław Ledwin",
    .elements = {
        Title("Label1", 133, 32, "Władysław Ledwin"),
        Line("Label2", 144, 56, "@@ life dates @@"),
        Box("Label3", 36, 96, 371, 41,
            "@@@"),
    }});
}  // namespace

Tledwin* ledwin;
DETAIL_WINDOW_CONSTRUCTOR(Tledwin, definition, Label1, Label2, Label3)
