// The window about Daved Wiltoszczyk.
#pragma once
#include "classlib/forms.h"

class Twiltoszczyk : public TForm {
public:
    explicit Twiltoszczyk(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Twiltoszczyk* wiltoszczyk;
