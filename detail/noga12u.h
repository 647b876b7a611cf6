// The window about Joachim Venz.
#pragma once
#include "classlib/forms.h"

class Tnoga12 : public TForm {
public:
    explicit Tnoga12(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga12* noga12;
