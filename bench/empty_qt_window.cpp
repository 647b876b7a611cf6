// The least a Qt Widgets program does to show the index window's frame: a
// 451x560 cream window at 192,3 with nothing in it, built like the program.
// With --label it also shows one line of text in Qt's default font, which
// is what it takes Qt to start its font machinery (fontconfig, a font
// engine, glyphs) and nothing more.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 251, 240));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setWindowTitle(QStringLiteral("empty"));
    window.move(192, 3);  // the frame's corner, as for the index window
    window.resize(451, 560);
    if (withLabel) {
        auto* label = new QLabel(QStringLiteral("1928   Amsterdam"), &window);
        label->move(56, 16);
    }
    window.show();
    return QApplication::exec();
}
