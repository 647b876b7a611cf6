// The window about Tomasz Cendrowicz.
#pragma once
#include "classlib/forms.h"

class Tsiatka5 : public TForm {
public:
    explicit Tsiatka5(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka5* siatka5;
