// The window about Marek Otrembski.
#pragma once
#include "classlib/forms.h"

class Totrembski : public TForm {
public:
    explicit Totrembski(TComponent* owner);
    TLabel *Label1, *Label2, *Label3;
};

extern Totrembski* otrembski;
