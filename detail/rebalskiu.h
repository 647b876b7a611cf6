// The window about Szymon Rębalski.
#pragma once
#include "classlib/forms.h"

class Trebalski : public TForm {
public:
    explicit Trebalski(TComponent* owner);
    TLabel *Label1, *Label3;
};

extern Trebalski* rebalski;
