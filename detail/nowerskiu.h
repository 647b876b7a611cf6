// The window about Dariusz Nowerski.
#pragma once
#include "classlib/forms.h"

class Tnowerski : public TForm {
public:
    explicit Tnowerski(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Tnowerski* nowerski;
