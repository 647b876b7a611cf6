// Runs the widget tests on Qt's offscreen platform with the program's own
// application object, as the program itself starts it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "classlib/forms.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    if (!Application->Initialized()) return 1;
    const int status = RUN_ALL_TESTS();
    Application->Finalize();
    return status;
}
