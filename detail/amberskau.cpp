#include "detail/amberskau.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "amberska", .left = 192, .top = 87, .clientSize = forms::Size{445, 204},
    .caption = "Ewa Amberska",
    .elements = {
        Title("Label1", 138, 32, "Ewa Amberska"),
        Line("Label2", 146, 56, "@@ date, place @@"),
        Line("Label3", 36, 88, "@@@"),
        Wrapped("Label4", 34, 101, 358,
                "@@@"),
        Wrapped("Label5", 34, 128, 312,
                "@@@"),
    }});
}  // namespace

Tamberska* amberska;
DETAIL_WINDOW_CONSTRUCTOR(Tamberska, definition, Label1, Label2, Label3, Label4, Label5)
