#include "detail/sotelskau.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "sotelska", .left = 191, .top = 86, .clientSize = forms::Size{443, 418},
    .caption = "Elżbieta Sotelska",
    .elements = {
        Title("Label1", 96, 32, "Elżbieta Sotelska-Bortecka"),
        Line("Label2", 136, 64, "@@ date, place @@"),
        Wrapped("Label3", 16, 96, 414,
                "@@@"),
        Wrapped("Label4", 16, 122, 409,
                "@@@"),
        Wrapped("Label5", 16, 149, 395,
                "@@@"),
        Picture("Image1", 147, 200, 117, 193),
    }});
}  // namespace

Tsotelska* sotelska;
DETAIL_WINDOW_CONSTRUCTOR(Tsotelska, definition, Label1, Label2, Label3, Label4, Label5, Image1)
