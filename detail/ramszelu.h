// The window about Witold Ramszel.
#pragma once
#include "classlib/forms.h"

class Tramszel : public TForm {
public:
    explicit Tramszel(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
};

extern Tramszel* ramszel;
