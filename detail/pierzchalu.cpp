#include "detail/pierzchalu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "pierzchal", .left = 190, .top = 86, .clientSize = forms::Size{445, 174},
    .caption = "Paweł Pierzchał",
    .elements = {
        Title("Label1", 152, 16, "Paweł Pierzchał"),
        Line("Label2", 184, 40, "@@ year @@"),
        Box("Label3", 24, 88, 409, 33,
            "@@@"),
    }});
}  // namespace

Tpierzchal* pierzchal;
DETAIL_WINDOW_CONSTRUCTOR(Tpierzchal, definition, Label1, Label2, Label3)
