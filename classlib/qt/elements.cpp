// Elements and their views: properties kept in the element, pushed to the view.
#include <QMouseEvent>

#include "classlib/qt/views.h"

// ---- TControl ----

TControl::TControl(TComponent* owner, classlib_qt::ElementView* view) : TComponent(owner), view_(view) {}

TControl::~TControl() {
    if (parent_) std::erase(parent_->controls_, this);
    if (view_) {
        view_->control_ = nullptr;
        delete view_;
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    designWidth_ = width;
    designHeight_ = height;
    Changed();
}

void TControl::Changed() {
    width_ = designWidth_;
    height_ = designHeight_;
    ApplyBounds();
    if (view_) view_->ApplyLook();
}

void TControl::SettleBounds() const {
    if (!boundsPending_) return;
    boundsPending_ = false;
    const_cast<TControl*>(this)->AdjustBounds();
}

void TControl::ApplyBounds() {
    if (view_) view_->ApplyBounds(left_, top_, width_, height_);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent_) std::erase(parent_->controls_, this);
    parent_ = parent;
    if (!parent_) return;
    parent_->controls_.push_back(this);
    if (view_) {
        view_->setParent(parent_->ClientView());
        view_->show();  // visible whenever its window is
    }
    if (parentFont_) font_ = parent_->Font();
    if (parentColor_) color_ = parent_->Color();
    Changed();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    Changed();
}

void TControl::SetParentFont(bool value) {
    parentFont_ = value;
    if (value && parent_) font_ = parent_->Font();
    Changed();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    Changed();
}

void TControl::SetParentColor(bool value) {
    parentColor_ = value;
    if (value && parent_) color_ = parent_->Color();
    Changed();
}

void TControl::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (view_) view_->ApplyLook();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

// ---- TLabel ----

// Each view only stores its element here; it is not used before the element
// is complete.
TLabel::TLabel(TComponent* owner) : TControl(owner, new classlib_qt::LabelView(this, nullptr)) {}

classlib_qt::LabelView* TLabel::Label() const { return static_cast<classlib_qt::LabelView*>(View()); }

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    Changed();
}

void TLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    Changed();
}

void TLabel::SetWordWrap(bool value) {
    wordWrap_ = value;
    Changed();
}

// Auto-size: one line is as wide as its text; wrapped text takes the width
// of its widest line and the height of all its lines. Left and top stay.
void TLabel::Changed() {
    Label()->Invalidate();
    if (autoSize_) {
        BoundsPending();
        if (Label()->Polished()) SettleBounds();
    } else {
        width_ = designWidth_;
        height_ = designHeight_;
        ApplyBounds();
    }
    Label()->ApplyLook();
}

void TLabel::AdjustBounds() {
    const auto& layout = Label()->Layout(WrapWidth());
    width_ = layout.width;
    height_ = layout.lineHeight * static_cast<int>(layout.lines.size());
    ApplyBounds();
}

std::vector<std::string> TLabel::Lines() const {
    std::vector<std::string> lines;
    for (const QString& line : Label()->Layout(WrapWidth()).lines) lines.push_back(line.toStdString());
    return lines;
}

// ---- TPanel, TImage ----

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new classlib_qt::PanelView(this, nullptr)) {}

TImage::TImage(TComponent* owner)
    : TControl(owner, new classlib_qt::ImageView(this, nullptr)), picture_(std::make_unique<TJPEGImage>()) {}

TImage::~TImage() = default;

void TImage::SetPicture(std::span<const std::uint8_t> jpeg) {
    picture_->LoadFromBytes(jpeg);
    static_cast<classlib_qt::ImageView*>(View())->PictureChanged();
}

namespace classlib_qt {

// ---- ElementView ----

ElementView::ElementView(TControl* control, QWidget* parent) : QWidget(parent), control_(control) {
    setFocusPolicy(Qt::NoFocus);  // elements answer the mouse only
}

ElementView::~ElementView() {
    if (control_ && control_->view_ == this) control_->view_ = nullptr;
}

void ElementView::ApplyBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    if (auto* client = dynamic_cast<ClientView*>(parentWidget())) client->UpdateExtent();
}

void ElementView::ApplyLook() {
    setCursor(control_ && control_->Cursor() == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void ElementView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->ignore();
    if (control_ && control_->OnClick) event->accept();
}

void ElementView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && control_) control_->Click();
}

// Before a label is first shown, its auto-size is applied.
bool LabelView::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        polished_ = true;
        if (Control()) Control()->SettleBounds();
    }
    return ElementView::event(event);
}

// ---- ClientView ----

ClientView::ClientView(TForm* form, QWidget* parent) : ElementView(form, parent) {}

void ClientView::SetScrollable(bool scrollable) {
    scrollable_ = scrollable;
    UpdateExtent();
}

// How far the elements reach to the right and down; parts at negative
// positions never count, as they can never be scrolled into view.
QSize ClientView::Extent() const {
    QSize extent(0, 0);
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
            extent = extent.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
    return extent;
}

void ClientView::UpdateExtent() { setMinimumSize(scrollable_ ? Extent() : QSize(0, 0)); }

}  // namespace classlib_qt
