// The window about Edward Pardek.
#pragma once
#include "classlib/forms.h"

class Tsiatka4 : public TForm {
public:
    explicit Tsiatka4(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka4* siatka4;
