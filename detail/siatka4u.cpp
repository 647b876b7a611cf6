#include "detail/siatka4u.h"

#include "detail/scheme.h"

using namespace scheme;

namespace {
const FormDef definition = DetailWindow(
    {.name = "siatka4",
     .left = 190,
     .top = 86,
     .clientSize = definitions::Size{445, 174},
     .caption = "Edward Pardek",
     .elements = {
         Title("Label1", 144, 16, "Edward Pardek"),
         Line("Label2", 101, 40, "(ur. 15.03.1953 w Bielsku-Białej)"),
         Box("Label3", 24, 88, 409, 41,
             "Zdobył złoty medal olimpijski na olimpiadzie w Montrealu w 1976 roku, w siatkówce. Mistrz świata z 1974 roku, trzykrotny wicemistrz Europy. Uczestnik olimpiady w Moskwie w 1980 roku. W reprezentacji Polski rozegrał 247 meczów."),
     }});
}  // namespace

Tsiatka4* siatka4;

Tsiatka4::Tsiatka4(TComponent* owner) : TForm(owner) {
    definitions::Build(*this, definition);
    BIND_FIELDS(*this, Label1, Label2, Label3);
}
