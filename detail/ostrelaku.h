// The window about Jan Ostrelak.
#pragma once
#include "classlib/forms.h"

class Tostrelak : public TForm {
public:
    explicit Tostrelak(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tostrelak* ostrelak;
