// The window about Bronisław Trusel.
#pragma once
#include "classlib/forms.h"

class Tsiatka2 : public TForm {
public:
    explicit Tsiatka2(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka2* siatka2;
