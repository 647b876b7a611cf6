#include "detail/molternau.h"

#include "detail/scheme.h"
#include "photos.h"

using namespace scheme;

namespace {
const FormDef definition = DetailWindow(
    {.name = "molterna",
     .left = 192,
     .top = 86,
     .clientSize = definitions::Size{442, 393},
     .caption = "Wojciech Molterna",
     .elements = {
         Title("Label1", 148, 32, "Wojciech Molterna"),
         Line("Label2", 152, 56, "(ur. 6.03.1952 w Zakopanem)"),
         Box("Label3", 18, 88, 409, 41,
             "Zdobył złoty medal na olimpiadzie w Sapporo w 1972 roku w skokach narciarskich. Na dużej skoczni po skokach na odległość 111m i 87,5m uzyskał 219,9 punktów. Pokonał drugiego zawodnika zaledwie o 0,1 punktu."),
         Picture("Image1", 160, 152, 121, 209, photos::molterna()),
     }});
}  // namespace

Tmolterna* molterna;

Tmolterna::Tmolterna(TComponent* owner) : TForm(owner) {
    definitions::Build(*this, definition);
    BIND_FIELDS(*this, Label1, Label2, Label3, Image1);
}
