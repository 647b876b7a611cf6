// The window about Ryszard Fentek.
#pragma once
#include "classlib/forms.h"

class Tsiatka9 : public TForm {
public:
    explicit Tsiatka9(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka9* siatka9;
