#include "detail/noga5u.h"

#include "detail/scheme.h"

using namespace scheme;

namespace {
const FormDef definition = DetailWindow(
    {.name = "noga5",
     .left = 194,
     .top = 87,
     .clientSize = definitions::Size{442, 160},
     .caption = "Zbigniew Wenc",
     .elements = {
         Title("Label1", 144, 16, "Zbigniew Wenc"),
         Line("Label2", 120, 40, "(ur. 17.04.1948 w Wymiarkach)"),
         Box("Label3", 24, 80, 409, 49,
             "Zdobył złoty medal olimpijski na olimpiadzie w Monachium w 1972 roku,  w piłce nożnej. Medalista mistrzostw świata. 11 razy był reprezentantem Polski. "),
     }});
}  // namespace

Tnoga5* noga5;

Tnoga5::Tnoga5(TComponent* owner) : TForm(owner) {
    definitions::Build(*this, definition);
    BIND_FIELDS(*this, Label1, Label2, Label3);
}
