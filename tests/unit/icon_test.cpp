// The window icon: the pixels the build takes from the icon file are those
// the file holds, as Qt's own reader of icon files decodes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "icon_files.h"
#include "tests/unit/support.h"
#include "window_icons.h"

namespace {

TEST(WindowIcon, HoldsTheIconFilesPixels) {
    const auto file = icon_files::wenderal();
    const QImage decoded =
        QImage::fromData(file.data(), static_cast<int>(file.size()), "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), QSize(32, 32));
    Application->SetIcon(window_icons::wenderal());
    const QIcon icon = QApplication::windowIcon();
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32), decoded);
}

}  // namespace
