// How the elements present themselves to assistive technology (on Linux the
// AT-SPI bridge reads these interfaces):
//   a label is static text named by its caption; a label that answers clicks
//   is a button, whose press action clicks it;
//   a picture is a graphic named after its window;
//   a panel is an unnamed pane that only groups what lies on it;
//   a window is a window, or a dialog of the main window, named by its title.
// A window's client area keeps Qt's own interface.
//
// The views carry no meta-object of their own, so the factory tells them
// apart by their C++ type. That works because every view is created without
// a parent and placed later: nothing asks for its interface, which Qt then
// keeps for the view's lifetime, before the view is complete.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

#include "classlib/qt/views.h"

namespace classlib_qt {
namespace {

// A window blocked by a modal one takes no clicks from the mouse, nor from
// assistive technology; nor does an element that is not on the screen.
bool TakesClicks(const QWidget* view) {
    if (!view->isVisible()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == view->window();
}

class LabelInterface : public QAccessibleWidget {
public:
    explicit LabelInterface(LabelView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

    // Asked each time: a handler may be given or taken after the interface
    // was made.
    //
    // A pressable label is a button rather than a link: what it does is open
    // a window, not go to an address, and a link is expected to offer one.
    QAccessible::Role role() const override {
        return Pressable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            if (const TLabel* label = Label()) return QString::fromStdString(label->Caption());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        if (Pressable()) return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    // The click runs from the event loop, not inside this call: it may show a
    // window modally, and the caller must have its answer before that
    // window's loop starts. Whether the label takes clicks is decided then,
    // as it would be for the mouse.
    void doAction(const QString& action) override {
        if (action != pressAction() || !Pressable()) return QAccessibleWidget::doAction(action);
        auto* view = static_cast<ElementView*>(widget());
        QMetaObject::invokeMethod(
            view,
            [view] {
                if (TControl* control = view->Control(); control && TakesClicks(view)) control->Click();
            },
            Qt::QueuedConnection);
    }

private:
    const TLabel* Label() const {
        return isValid() ? static_cast<const TLabel*>(static_cast<ElementView*>(widget())->Control()) : nullptr;
    }
    bool Pressable() const {
        const TLabel* label = Label();
        return label && label->OnClick;
    }
};

// The pictures are portraits of the person the window is about, so the
// window's caption names them.
class ImageInterface : public QAccessibleWidget {
public:
    explicit ImageInterface(ImageView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && isValid())
            if (const TControl* image = static_cast<ElementView*>(widget())->Control())
                if (const auto* form = dynamic_cast<const TForm*>(image->Owner()))
                    return QString::fromStdString(form->Caption());
        return QAccessibleWidget::text(kind);
    }
};

// A window is named by its title, as Qt names it. Qt would make a plain
// widget window a client area; the main window is a window and the others,
// shown modally over it, are its dialogs.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(FormView* view) : QAccessibleWidget(view, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return isValid() && widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* ElementInterface(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormView*>(object)) return new WindowInterface(window);
    if (auto* label = dynamic_cast<LabelView*>(object)) return new LabelInterface(label);
    if (auto* image = dynamic_cast<ImageView*>(object)) return new ImageInterface(image);
    if (auto* panel = dynamic_cast<PanelView*>(object)) return new QAccessibleWidget(panel, QAccessible::Pane);
    return nullptr;  // Qt's own factory answers for everything else, client areas too
}

}  // namespace

namespace accessibility {

// Factories installed later are asked first, so this one comes before Qt's
// own factory for widgets, which the application object installs.
void Install() { QAccessible::installFactory(ElementInterface); }

}  // namespace accessibility

}  // namespace classlib_qt
