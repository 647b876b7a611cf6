#include "detail/noga13u.h"

#include "detail/scheme.h"

using namespace scheme;

namespace {
const FormDef definition = DetailWindow(
    {.name = "noga13",
     .left = 194,
     .top = 87,
     .clientSize = definitions::Size{442, 177},
     .caption = "Zygmunt Welczyk",
     .elements = {
         Title("Label1", 128, 16, "Zygmunt Welczyk"),
         Line("Label2", 128, 40, "(ur. 27.05.1946 w Sosnowcu)"),
         Box("Label3", 24, 80, 409, 49,
             "Zdobył złoty medal olimpijski na olimpiadzie w Monachium w 1972 roku, w piłce nożnej. Napastnik, dwukrotny mistrz Polski, zdobywca Pucharu Polski i król strzelców ligi. 16 razy był reprezentantem Polski, strzelił 7 bramek."),
     }});
}  // namespace

Tnoga13* noga13;

Tnoga13::Tnoga13(TComponent* owner) : TForm(owner) {
    definitions::Build(*this, definition);
    BIND_FIELDS(*this, Label1, Label2, Label3);
}
