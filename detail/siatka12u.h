// The window about Marek Dumarz.
#pragma once
#include "classlib/forms.h"

class Tsiatka12 : public TForm {
public:
    explicit Tsiatka12(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka12* siatka12;
