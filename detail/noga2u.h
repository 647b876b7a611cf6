// The window about Lesław Dorlewicz.
#pragma once
#include "classlib/forms.h"

class Tnoga2 : public TForm {
public:
    explicit Tnoga2(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga2* noga2;
