#include "app/startup.h"
#include "classlib/forms.h"
#include "icons.h"

int main() {
    Application->Initialize();
    Application->SetTitle("Wenderal");
    Application->SetIcon(icons::wenderal());
    CreateWindows();
    return Application->Run();
}
