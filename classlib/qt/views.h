// The window-system side of the class library: one Qt widget class per kind
// of element, each owned by the element it shows. Only the class library (and
// its tests) include this header.
//
// Every view paints by the rules in rendering.cpp; a view's geometry is its
// element's bounds in the parent's client area.
#pragma once
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QWidget>

#include "classlib/forms.h"
#include "classlib/qt/platform.h"

class QEventLoop;
class QMenuBar;
class QScrollArea;

namespace classlib_qt {

QFont ToQFont(const TFont& font);
QColor ToQColor(TColor color);

class ElementView : public QWidget {
public:
    ElementView(TControl* control, QWidget* parent);
    ~ElementView() override;
    TControl* Control() const { return control_; }

    virtual void ApplyBounds(int left, int top, int width, int height);
    virtual void ApplyLook();  // font, colour or cursor changed

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class ::TControl;
    TControl* control_;
    bool pressed_ = false;
};

// Text laid out as a label draws it: lines and the size they need.
struct LabelLayout {
    QStringList lines;
    int width = 0;       // the widest line
    int lineHeight = 0;  // the font's line height
};
LabelLayout LayOutLabel(const QString& text, const QFont& font, bool wordWrap, int wrapWidth);

class LabelView : public ElementView {
public:
    LabelView(TLabel* label, QWidget* parent) : ElementView(label, parent) {}
    const LabelLayout& Layout(int wrapWidth);
    void Invalidate() { layoutValid_ = false; update(); }
    bool Polished() const { return polished_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool polished_ = false;
    LabelLayout layout_;
    bool layoutValid_ = false;
    int layoutWidth_ = -1;
};

class PanelView : public ElementView {
public:
    using ElementView::ElementView;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ImageView : public ElementView {
public:
    ImageView(TImage* image, QWidget* parent) : ElementView(image, parent) {}
    void PictureChanged() { picture_ = QImage(); reported_ = false; update(); }
    // Decodes the picture if not done yet; reports a failure once.
    const QImage& Picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool reported_ = false;
};

// The client area of a window: the window's colour, and for a sizable window
// the scroll range, which is the extent of its elements.
class ClientView : public ElementView {
public:
    ClientView(TForm* form, QWidget* parent);
    void SetScrollable(bool scrollable);
    QSize Extent() const;
    void UpdateExtent();  // after an element moved or changed size

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool scrollable_ = true;
};

class FormView : public ElementView {
public:
    explicit FormView(TForm* form);
    ~FormView() override;

    ClientView* Client() const { return client_; }
    QScrollArea* Scroller() const { return scroller_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    void ApplyBounds(int left, int top, int width, int height) override;
    void ApplyLook() override;
    void SetClientSize(int width, int height);
    QSize ClientSize() const;
    void SetFrame(TFormBorderStyle style, TBorderIcons icons);
    void SetMainWindow(FormView* main);
    void SetMenu(TMainMenu* menu);

    void RunModalLoop();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplySize();
    TForm* Form() const;

    QScrollArea* scroller_;
    ClientView* client_;
    QMenuBar* menuBar_ = nullptr;
    bool sizedByClient_ = false;
    QSize clientSize_, outerSize_;
    QMargins framesUsed_;
    bool fixedSize_ = false;
    bool ownedByMainWindow_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// What assistive technology is told about the elements (accessibility.cpp).
namespace accessibility {
// Gives labels, pictures and panels their text and role; once the
// application object exists.
void Install();
}

}  // namespace classlib_qt
