// The window about Zygmunt Welczyk.
#pragma once
#include "classlib/forms.h"

class Tnoga13 : public TForm {
public:
    explicit Tnoga13(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga13* noga13;
