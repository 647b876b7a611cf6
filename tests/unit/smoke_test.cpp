#include <gtest/gtest.h>

#include "index/wendorixu.h"
#include "tests/unit/support.h"

TEST(Smoke, IndexWindowBuilds) {
    Twendorix window(nullptr);
    EXPECT_EQ(window.Label5->Caption(), "POLSCY WENDERAL OLIMPIJSCY");
}
