#include "detail/pelnaru.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "pelnar", .left = 193, .top = 86, .clientSize = forms::Size{443, 374},
    .caption = "Zygmunt Pelnar",
    .elements = {
        LargeTitle("Label1", 120, 32, "Zygmunt Pelnar"),
        Line("Label2", 136, 64, "@@ date, place @@"),
        Box("Label3", 24, 96, 385, 30,
            "@@@"),
        Line("Label4", 24, 122, "@@@"),
        Picture("Image1", 133, 161, 148, 202),
    }});
}  // namespace

Tpelnar* pelnar;
DETAIL_WINDOW_CONSTRUCTOR(Tpelnar, definition, Label1, Label2, Label3, Label4, Image1)
