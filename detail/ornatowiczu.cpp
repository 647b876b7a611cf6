#include "detail/ornatowiczu.h"

#include "detail/scheme.h"
#include "photos.h"

using namespace detail;

namespace {
const FormDef definition = DetailWindow({
    .name = "ornatowicz", .left = 192, .top = 85, .clientSize = forms::Size{445, 417},
    .caption = "Stanisława Ornatowicz",
    .elements = {
        LargeTitle("Label1", 96, 24, "Stanisława Ornatowicz"),
        Line("Label2", 96, 56, "(3.04.1911 Wierzchownia - 4.12.1980)"),
        Wrapped("Label3", 32, 96, 379,
                "Zdobyła złoty medal na olimpiadzie w Los Angeles w 1932 roku."),
        Wrapped("Label4", 32, 120, 386,
                "W biegu na 100m wyrównała rekord świata (11,9 s), wyprzedzając o metr zawodniczkę Kanady. Srebrna medalistka olimpiady w Berlinie w 1936 roku na 100m, dwukrotna mistrzyni Europy, wielokrotna rekordzistka świata w biegach na 60m, 100m i 200m. Dwukrotna zwyciężczyni plebiscytu Przeglądu Sportowego (1930, 1933)."),
        Picture("Image1", 147, 200, 145, 201, photos::ornatowicz()),
    }});
}  // namespace

Tornatowicz* ornatowicz;
DETAIL_WINDOW_CONSTRUCTOR(Tornatowicz, definition, Label1, Label2, Label3, Label4, Image1)
