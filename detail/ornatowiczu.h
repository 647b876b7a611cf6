// The window about Stanisława Ornatowicz.
#pragma once
#include "classlib/forms.h"

class Tornatowicz : public TForm {
public:
    explicit Tornatowicz(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    TImage* Image1;
};

extern Tornatowicz* ornatowicz;
