// The window about Józef Soben.
#pragma once
#include "classlib/forms.h"

class Tsoben : public TForm {
public:
    explicit Tsoben(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
};

extern Tsoben* soben;
