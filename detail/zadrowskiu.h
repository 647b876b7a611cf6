// The window about Daved Zadrowski.
#pragma once
#include "classlib/forms.h"

class Tzadrowski : public TForm {
public:
    explicit Tzadrowski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
    TImage* Image1;
};

extern Tzadrowski* zadrowski;
