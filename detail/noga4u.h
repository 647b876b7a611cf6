// The window about Daved Parchoń.
#pragma once
#include "classlib/forms.h"

class Tnoga4 : public TForm {
public:
    explicit Tnoga4(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga4* noga4;
