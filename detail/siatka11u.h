// The window about Zbigniew Hornicki.
#pragma once
#include "classlib/forms.h"

class Tsiatka11 : public TForm {
public:
    explicit Tsiatka11(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka11* siatka11;
