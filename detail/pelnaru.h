// The window about Zygmunt Pelnar.
#pragma once
#include "classlib/forms.h"

class Tpelnar : public TForm {
public:
    explicit Tpelnar(TComponent* owner);
    TLabel *Label1, *Label2, *Label3, *Label4;
    TImage* Image1;
};

extern Tpelnar* pelnar;
