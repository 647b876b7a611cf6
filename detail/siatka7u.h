// The window about Mirosław Tobrzewski.
#pragma once
#include "classlib/forms.h"

class Tsiatka7 : public TForm {
public:
    explicit Tsiatka7(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tsiatka7* siatka7;
