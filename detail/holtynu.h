// The window about Kazimierz Holtyn.
#pragma once
#include "classlib/forms.h"

class Tholtyn : public TForm {
public:
    explicit Tholtyn(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
    TImage* Image1;
};

extern Tholtyn* holtyn;
