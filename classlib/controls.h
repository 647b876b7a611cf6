// The visual elements of a window: labels, panels and pictures, placed in a
// parent's client area. Each element draws itself through a view object of
// the window system that it owns; the view never outlives it.
//
// Left/Top are relative to the top-left corner of the parent's client area;
// an element is cut off at its parent's edges, and a later element covers an
// earlier one where they overlap.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "classlib/classes.h"
#include "classlib/graphics.h"
#include "classlib/jpeg.h"

namespace classlib_qt {
class ElementView;
class LabelView;
}

class TWinControl;

class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { SettleBounds(); return width_; }
    int Height() const { SettleBounds(); return height_; }
    void SetBounds(int left, int top, int width, int height);

    TWinControl* Parent() const { return parent_; }
    // Places the control in a container; a control with ParentFont or
    // ParentColor takes the container's font or colour now.
    void SetParent(TWinControl* parent);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);  // clears ParentFont
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool value);

    TColor Color() const { return color_; }
    void SetColor(TColor color);  // clears ParentColor
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    // Run for a left click: button pressed and released over the control.
    TNotifyEvent OnClick;
    void Click();

    classlib_qt::ElementView* View() const { return view_; }

    // Bounds that follow from the content (an auto-sized label's text) are
    // worked out when first needed: when they are read, or before the
    // control is first shown, so windows that stay hidden cost no layout.
    void SettleBounds() const;

protected:
    TControl(TComponent* owner, classlib_qt::ElementView* view);
    virtual void Changed();  // a property that affects size or look changed
    void ApplyBounds();
    virtual void AdjustBounds() {}
    void BoundsPending() { boundsPending_ = true; }

    // The bounds as last set, and as the control really is (an auto-sized
    // label follows its text).
    int designWidth_ = 0, designHeight_ = 0;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    friend class classlib_qt::ElementView;

    classlib_qt::ElementView* view_;
    TWinControl* parent_ = nullptr;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    TCursor cursor_ = crDefault;
    mutable bool boundsPending_ = false;
};

// A control that holds other controls in its client area.
class TWinControl : public TControl {
public:
    const std::vector<TControl*>& Controls() const { return controls_; }
    // The view that child controls are placed in.
    virtual classlib_qt::ElementView* ClientView() const { return View(); }

protected:
    using TControl::TControl;

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    const std::string& Caption() const { return caption_; }  // UTF-8
    void SetCaption(std::string_view caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);

    // The caption as it is drawn: one entry per line, after word wrapping.
    std::vector<std::string> Lines() const;
    // Wrapped text breaks at the width last set, even once auto-sized.
    int WrapWidth() const { return designWidth_; }

protected:
    void Changed() override;
    void AdjustBounds() override;

private:
    classlib_qt::LabelView* Label() const;

    std::string caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

// A container with its own colour and font and a 1-pixel raised bevel.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
};

// Shows a picture at its natural size from the box's top-left corner, cut at
// the box; the rest of the box is left to the parent's background.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    // The picture: a JPEG byte stream that must stay alive as long as the image.
    void SetPicture(std::span<const std::uint8_t> jpeg);
    TJPEGImage& Picture() { return *picture_; }

private:
    std::unique_ptr<TJPEGImage> picture_;
};
