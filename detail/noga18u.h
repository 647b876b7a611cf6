// The window about Ryszard Tarczak.
#pragma once
#include "classlib/forms.h"

class Tnoga18 : public TForm {
public:
    explicit Tnoga18(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga18* noga18;
