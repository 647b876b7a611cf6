// The window about Hubert Banatka.
#pragma once
#include "classlib/forms.h"

class Tnoga8 : public TForm {
public:
    explicit Tnoga8(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga8* noga8;
