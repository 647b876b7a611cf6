// The window about Wiesław Mierzbicki.
#pragma once
#include "classlib/forms.h"

class Tsiatka6 : public TForm {
public:
    explicit Tsiatka6(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka6* siatka6;
