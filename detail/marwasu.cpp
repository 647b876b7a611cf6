#include "detail/marwasu.h"

#include "detail/scheme.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "marwas", .left = 190, .top = 86, .clientSize = forms::Size{442, 197},
    .caption = "Daved Marwas",
    .elements = {
        Title("Label1", 160, 32, "Daved Marwas"),
        Line("Label2", 136, 56, "@@ date, place @@"),
        Box("Label3", 32, 80, 385, 41,
            "@@@"),
        Line("Label4", 31, 119, "@@@"),
    }});
}  // namespace

Tmarwas* marwas;
DETAIL_WINDOW_CONSTRUCTOR(Tmarwas, definition, Label1, Label2, Label3, Label4)
