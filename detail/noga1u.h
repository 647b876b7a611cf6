// The window about Zygmunt Perlak.
#pragma once
#include "classlib/forms.h"

class Tnoga1 : public TForm {
public:
    explicit Tnoga1(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga1* noga1;
