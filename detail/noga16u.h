// The window about Zygfryd Blaterek.
#pragma once
#include "classlib/forms.h"

class Tnoga16 : public TForm {
public:
    explicit Tnoga16(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga16* noga16;
