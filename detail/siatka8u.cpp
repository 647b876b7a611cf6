#include "detail/siatka8u.h"

#include "detail/scheme.h"

using namespace scheme;

namespace {
const FormDef definition = DetailWindow(
    {.name = "siatka8",
     .left = 190,
     .top = 86,
     .clientSize = definitions::Size{445, 174},
     .caption = "Zbigniew Grembicki",
     .elements = {
         Title("Label1", 120, 16, "Zbigniew Grembicki"),
         Line("Label2", 134, 40, "(ur. 30.10.1948 w Szczecinie)"),
         Box("Label3", 24, 88, 409, 33,
             "Zdobył złoty medal olimpijski na olimpiadzie w Montrealu w 1976 roku, w siatkówce. Mistrz świata z 1974 roku, czterokrotny mistrz Polski."),
     }});
}  // namespace

Tsiatka8* siatka8;

Tsiatka8::Tsiatka8(TComponent* owner) : TForm(owner) {
    definitions::Build(*this, definition);
    BIND_FIELDS(*this, Label1, Label2, Label3);
}
