// The window about Andrzej Mirtal.
#pragma once
#include "classlib/forms.h"

class Tnoga6 : public TForm {
public:
    explicit Tnoga6(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Tnoga6* noga6;
