// The window about Mateusz Dalmatowicz.
#pragma once
#include "classlib/forms.h"

class Tdalmat : public TForm {
public:
    explicit Tdalmat(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
    TImage* Image1;
};

extern Tdalmat* dalmat;
