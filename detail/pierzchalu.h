// The window about Paweł Pierzchał.
#pragma once
#include "classlib/forms.h"

class Tpierzchal : public TForm {
public:
    explicit Tpierzchal(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tpierzchal* pierzchal;
