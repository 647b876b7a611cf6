// The window about Wojciech Molterna.
#pragma once
#include "classlib/forms.h"

class Tmolterna : public TForm {
public:
    explicit Tmolterna(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
    TImage* Image1;
};

extern Tmolterna* molterna;
