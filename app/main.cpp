#include "app/startup.h"
#include "classlib/forms.h"

int main() {
    Application->Initialize();
    Application->SetTitle("Wenderal");
    CreateWindows();
    return Application->Run();
}
