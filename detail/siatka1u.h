// The window about Włodzimierz Marewski.
#pragma once
#include "classlib/forms.h"

class Tsiatka1 : public TForm {
public:
    explicit Tsiatka1(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka1* siatka1;
