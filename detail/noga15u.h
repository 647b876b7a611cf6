// The window about Marian Palea.
#pragma once
#include "classlib/forms.h"

class Tnoga15 : public TForm {
public:
    explicit Tnoga15(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Tnoga15* noga15;
