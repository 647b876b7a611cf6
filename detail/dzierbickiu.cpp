#include "detail/dzierbickiu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "dzierbicki", .left = 192, .top = 85, .clientSize = forms::Size{442, 407},
    .caption = "Bronisław Dzierbicki",
    .elements = {
        Title("Label1", 120, 16, "Bronisław Dzierbicki"),
        Line("Label2", 80, 40, "@@ life dates @@"),
        Box("Label3", 24, 80, 368, 29,
            "@@@"),
        Box("Label4", 23, 106, 401, 45,
            "@@@"),
        Picture("Image1", 120, 192, 189, 209),
    }});
}  // namespace

Tdzierbicki* dzierbicki;
DETAIL_WINDOW_CONSTRUCTOR(Tdzierbicki, definition, Label1, Label2, Label3, Label4, Image1)
