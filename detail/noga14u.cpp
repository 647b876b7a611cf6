#include "detail/noga14u.h"

#include "detail/scheme.h"

using namespace scheme;

namespace {
const FormDef definition = DetailWindow(
    {.name = "noga14",
     .left = 195,
     .top = 88,
     .clientSize = definitions::Size{442, 165},
     .caption = "Marian Kolimiński",
     .elements = {
         Title("Label1", 128, 16, "Marian Kolimiński"),
         Line("Label2", 136, 40, "(ur. 9.08.1951 we Wrocławiu)"),
         Box("Label3", 24, 80, 409, 49,
             "Zdobył złoty medal olimpijski na olimpiadzie w Monachium w 1972 roku, w piłce nożnej. Obrońca, srebrny medalista olimpiady w Montrealu w 1976 roku. Mistrz Polski i zdobywca Pucharu Polski. 31 razy był reprezentantem Polski."),
     }});
}  // namespace

Tnoga14* noga14;

Tnoga14::Tnoga14(TComponent* owner) : TForm(owner) {
    definitions::Build(*this, definition);
    BIND_FIELDS(*this, Label1, Label2, Label3);
}
