// The window about Włodzimierz Harmański.
#pragma once
#include "classlib/forms.h"

class Tnoga11 : public TForm {
public:
    explicit Tnoga11(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga11* noga11;
