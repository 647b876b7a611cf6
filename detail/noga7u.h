// The window about Kazimierz Frydolin.
#pragma once
#include "classlib/forms.h"

class Tnoga7 : public TForm {
public:
    explicit Tnoga7(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga7* noga7;
