// The window about Robert Wilmuga.
#pragma once
#include "classlib/forms.h"

class Tnoga3 : public TForm {
public:
    explicit Tnoga3(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga3* noga3;
