#include "detail/tremalaku.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "tremalak", .left = 190, .top = 82, .clientSize = forms::Size{445, 344},
    .caption = "Kazimierz Tremalak",
    .elements = {
        Title("Label1", 128, 24, "Kazimierz Tremalak"),
        Line("Label2", 144, 56, "@@ date, place @@"),
        Box("Label3", 24, 88, 377, 33,
            "@@@"),
        Line("Label4", 24, 115, "@@@"),
        Picture("Image1", 156, 168, 105, 153),
    }});
}  // namespace

Ttremalak* tremalak;
DETAIL_WINDOW_CONSTRUCTOR(Ttremalak, definition, Label1, Label2, Label3, Label4, Image1)
