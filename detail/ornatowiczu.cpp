#include "detail/ornatowiczu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "ornatowicz", .left = 192, .top = 85, .clientSize = forms::Size{445, 417},
    .caption = "Stanisława Ornatowicz",
    .elements = {
        LargeTitle("Label1", 96, 24, "Stanisława Ornatowicz"),
        Line("Label2", 96, 56, "@@ life dates @@"),
        Wrapped("Label3", 32, 96, 379,
                "@@@"),
        Wrapped("Label4", 32, 120, 386,
                "@@@"),
        Picture("Image1", 147, 200, 145, 201),
    }});
}  // namespace

Tornatowicz* ornatowicz;
DETAIL_WINDOW_CONSTRUCTOR(Tornatowicz, definition, Label1, Label2, Label3, Label4, Image1)
