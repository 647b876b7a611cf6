// The window about Antoni Wielgoszewski.
#pragma once
#include "classlib/forms.h"

class Tnoga17 : public TForm {
public:
    explicit Tnoga17(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tnoga17* noga17;
