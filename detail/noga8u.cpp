#include "detail/noga8u.h"

#include "detail/scheme.h"

using namespace scheme;

namespace {
const FormDef definition = DetailWindow(
    {.name = "noga8",
     .left = 194,
     .top = 87,
     .clientSize = definitions::Size{442, 158},
     .caption = "Hubert Banatka",
     .elements = {
         Title("Label1", 136, 16, "Hubert Banatka"),
         Line("Label2", 120, 40, "(ur. 30.07.1945 w Gliwicach)"),
         Box("Label3", 24, 80, 409, 49,
             "Zdobył złoty medal olimpijski na olimpiadzie w Monachium w 1972 roku, w piłce nożnej. Pomocnik, mistrz Polski i zdobywca Pucharu Polski. 35 razy był reprezentantem Polski, strzelił 6 bramek. Później grał w Austrii."),
     }});
}  // namespace

Tnoga8* noga8;

Tnoga8::Tnoga8(TComponent* owner) : TForm(owner) {
    definitions::Build(*this, definition);
    BIND_FIELDS(*this, Label1, Label2, Label3);
}
