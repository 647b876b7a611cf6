// The window about Władysław Ledwin.
#pragma once
#include "classlib/forms.h"

class Tledwin : public TForm {
public:
    explicit Tledwin(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tledwin* ledwin;
