#include "detail/ferlinskau.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "ferlinska", .left = 192, .top = 84, .clientSize = forms::Size{444, 447},
    .caption = "Irena Gardelmajer-Ferlińska",
    .elements = {
        Picture("Image1", 133, 280, 156, 154),
        Title("Label1", 80, 24, "Irena Gardelmajer-Ferlińska"),
        Line("Label2", 128, 48, "@@ date, place @@"),
        Line("Label3", 10, 88, "@@@"),
        Box("Label4", 10, 102, 415, 43,
            "@@@"),
        Box("Label5", 10, 141, 409, 31,
            "@@@"),
        Wrapped("Label6", 10, 167, 363,
                "@@@"),
        Wrapped("Label7", 10, 193, 406,
                "@@@"),
    }});
}  // namespace

Tferlinska* ferlinska;
DETAIL_WINDOW_CONSTRUCTOR(Tferlinska, definition, Image1, Label1, Label2, Label3, Label4, Label5, Label6, Label7)
