// The window about Egon Holdert.
#pragma once
#include "classlib/forms.h"

class Tholdert : public TForm {
public:
    explicit Tholdert(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Tholdert* holdert;
