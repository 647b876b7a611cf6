// The window about Włodzimierz Worelski.
#pragma once
#include "classlib/forms.h"

class Tsiatka10 : public TForm {
public:
    explicit Tsiatka10(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka10* siatka10;
