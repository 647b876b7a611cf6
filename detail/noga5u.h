// The window about Zbigniew Wenc.
#pragma once
#include "classlib/forms.h"

class Tnoga5 : public TForm {
public:
    explicit Tnoga5(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga5* noga5;
