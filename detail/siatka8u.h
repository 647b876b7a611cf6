// The window about Zbigniew Grembicki.
#pragma once
#include "classlib/forms.h"

class Tsiatka8 : public TForm {
public:
    explicit Tsiatka8(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka8* siatka8;
