// Top-level windows: frame, placement, client area, menu bar, modal display.
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "classlib/qt/views.h"

// ---- TForm ----

TForm::TForm(TComponent* owner)
    : TWinControl(owner, new classlib_qt::FormView(this)), form_(static_cast<classlib_qt::FormView*>(View())) {
    SetColor(clBtnFace);
    SetFont(TFont{});
}

TForm::~TForm() {
    DestroyComponents();  // the elements go while their window still exists
}

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    form_->setWindowTitle(QString::fromStdString(caption_));
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    form_->SetFrame(borderStyle_, borderIcons_);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    form_->SetFrame(borderStyle_, borderIcons_);
}

void TForm::SetClientSize(int width, int height) { form_->SetClientSize(width, height); }
int TForm::ClientWidth() const { return form_->ClientSize().width(); }
int TForm::ClientHeight() const { return form_->ClientSize().height(); }

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    form_->SetMenu(menu);
}

classlib_qt::ElementView* TForm::ClientView() const { return form_->Client(); }

bool TForm::Visible() const { return form_->isVisible(); }

void TForm::Show() {
    form_->show();
    classlib_qt::platform::BringToFront(form_);
}

int TForm::ShowModal() {
    if (Visible()) return mrCancel;
    form_->setWindowModality(Qt::ApplicationModal);  // only while hidden
    Show();
    form_->RunModalLoop();
    return mrCancel;
}

void TForm::Close() { form_->close(); }

void TForm::Closed() {
    if (Application && Application->MainForm() == this) Application->Terminate();
}

// ---- FormView ----

namespace classlib_qt {

FormView::FormView(TForm* form) : ElementView(form, nullptr) {
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window's close ends the run
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);  // the client fills the view, and is never smaller than its extent
    scroller_->setFocusPolicy(Qt::NoFocus);
    client_ = new ClientView(form, nullptr);
    scroller_->setWidget(client_);
    layout->addWidget(scroller_);
    SetFrame(bsSizeable, AllBorderIcons);
}

FormView::~FormView() = default;

TForm* FormView::Form() const { return static_cast<TForm*>(Control()); }

void FormView::ApplyBounds(int left, int top, int width, int height) {
    sizedByClient_ = false;
    outerSize_ = QSize(width, height);
    move(left, top);  // a window's position is that of its frame
    ApplySize();
}

void FormView::SetClientSize(int width, int height) {
    sizedByClient_ = true;
    clientSize_ = QSize(width, height);
    ApplySize();
}

QSize FormView::ClientSize() const {
    if (sizedByClient_) return clientSize_;
    if (layout()) layout()->activate();
    return scroller_->viewport()->size();
}

// The menu bar lies inside the window but outside its client area; the
// frame is the window manager's, known only once it has decorated the window.
void FormView::ApplySize() {
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    framesUsed_ = platform::FrameMargins(this);
    QSize size = sizedByClient_
                     ? QSize(clientSize_.width(), clientSize_.height() + menuHeight)
                     : QSize(outerSize_.width() - framesUsed_.left() - framesUsed_.right(),
                             outerSize_.height() - framesUsed_.top() - framesUsed_.bottom());
    size = size.expandedTo(QSize(1, 1));
    if (fixedSize_) {
        setFixedSize(size);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    }
}

void FormView::SetFrame(TFormBorderStyle style, TBorderIcons icons) {
    fixedSize_ = style == bsSingle;
    Qt::WindowFlags flags = (ownedByMainWindow_ ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.Contains(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.Contains(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
    if (flags != windowFlags()) setWindowFlags(flags);
    const auto policy = fixedSize_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    scroller_->setHorizontalScrollBarPolicy(policy);
    scroller_->setVerticalScrollBarPolicy(policy);
    client_->SetScrollable(!fixedSize_);
    if (!outerSize_.isEmpty() || !clientSize_.isEmpty()) ApplySize();
}

// The main window's other windows stand on top of it and share its taskbar
// entry: for the window manager they are its dialogs.
void FormView::SetMainWindow(FormView* main) {
    const bool wasVisible = isVisible();
    ownedByMainWindow_ = main != nullptr;
    setParent(main);
    SetFrame(Form()->BorderStyle(), Form()->BorderIcons());
    if (wasVisible) show();
}

void FormView::SetMenu(TMainMenu* menu) {
    delete menuBar_;
    menuBar_ = nullptr;
    if (menu) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);  // always in the window itself
        std::vector<std::string> captions;
        for (TMenuItem* item : menu->Items()) captions.push_back(item->Caption());
        const auto shown = MenuCaptionsWithAccessKeys(captions);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            TMenuItem* item = menu->Items()[i];
            QAction* action = menuBar_->addAction(QString::fromStdString(shown[i]));
            // Run once the menu bar has let go of the item, so that it is not
            // left highlighted behind a window the handler shows modally.
            QObject::connect(action, &QAction::triggered, menuBar_, [item] { item->Click(); },
                             Qt::QueuedConnection);
        }
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    if (!outerSize_.isEmpty() || !clientSize_.isEmpty()) ApplySize();
}

void FormView::ApplyLook() {
    client_->update();
}

void FormView::RunModalLoop() {
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

bool FormView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowActivate:
        // Once the window manager has framed the window, the client area is
        // the outer size less that frame.
        if (!sizedByClient_ && !outerSize_.isEmpty() && platform::FrameMargins(this) != framesUsed_)
            ApplySize();
        break;
    default:
        break;
    }
    return ElementView::event(event);
}

void FormView::closeEvent(QCloseEvent* event) {
    event->accept();
    if (modalLoop_) modalLoop_->quit();
    if (auto* form = Form()) form->Closed();
}

}  // namespace classlib_qt
