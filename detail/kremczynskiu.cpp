#include "detail/kremczynskiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "kremczynski", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Włodzimierz Kremczyński",
    .elements = {
        Title("Label1", 120, 16, "Włodzimierz Kremczyński"),
        Line("Label2", 184, 40, "@@ year @@"),
        Box("Label3", 24, 88, 409, 49,
            "@@@"),
    }});
}  // namespace

Tkremczynski* kremczynski;
DETAIL_WINDOW_CONSTRUCTOR(Tkremczynski, definition, Label1, Label2, Label3)
