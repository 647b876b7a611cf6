#include "detail/grabertu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "grabert", .left = 191, .top = 85, .clientSize = forms::Size{445, 411},
    .caption = "Józef Grabert",
    .elements = {
        Title("Label1", 166, 32, "Józef Grabert"),
        Line("Label2", 137, 56, "@@ date, place @@"),
        Box("Label3", 25, 80, 400, 33,
            "@@@"),
        Box("Label4", 25, 106, 393, 28,
            "@@@"),
        Box("Label5", 25, 133, 393, 33,
            "@@@"),
        Picture("Image1", 143, 195, 169, 202),
    }});
}  // namespace

Tgrabert* grabert;
DETAIL_WINDOW_CONSTRUCTOR(Tgrabert, definition, Label1, Label2, Label3, Label4, Label5, Image1)
