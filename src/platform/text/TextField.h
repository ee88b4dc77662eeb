#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/GlyphMesh.h"
#include "platform/text/TextLayout.h"

/// A text in a box, on the display list. It is laid out when first measured or drawn, and shares draw calls with the
/// pictures round it. A label as large as its text:
///
///     auto label = make<TextField>(name, TextFormat{.font = "Tahoma", .size = 20, .bold = true}, 0xFFFFFF);
class TextField final : public DisplayObject {
public:
    /// In which directions the box takes the size of the text.
    enum class AutoSize { None, Vertical, Horizontal, BothDirections };

    /// Sized in both directions and centred, until told otherwise.
    TextField(std::string text, TextFormat format, uint32_t color = 0);
    void dispose() override;

    const std::string& text() const { return mText; }
    void setText(std::string_view text);
    const TextFormat& format() const { return mFormat; }
    void setFontSize(double size) { relayout(mFormat.size, size); }
    void setMarkup(bool isMarkup) { relayout(mFormat.isMarkup, isMarkup); }
    void setEllipsis(bool ellipsis) { relayout(mEllipsis, ellipsis); }
    void setAlign(TextAlign horizontal, TextAlign vertical);
    void setAutoSize(AutoSize autoSize) { relayout(mAutoSize, autoSize); }
    bool fitsWidth() const { return mAutoSize == AutoSize::Horizontal || mAutoSize == AutoSize::BothDirections; }
    bool fitsHeight() const { return mAutoSize == AutoSize::Vertical || mAutoSize == AutoSize::BothDirections; }
    /// These size the box and never scale the text. They count where the box is not sized automatically.
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Of all text that markup gives no colour.
    uint32_t color() const { return mColor; }
    void setColor(uint32_t color) { change(mColor, color); }
    void setColorOffset(uint32_t offset) { change(mColorOffset, offset); }
    void setFilters(std::vector<TextFilter> filters);

    const TextLayout& layout() const;
    /// The rectangle round the lines, in the field's coordinates.
    Rect textBounds() const;
    /// Whether some of the text has no room, or the box is lower than its letters.
    bool isCutOff() const;
    /// The address of the link at a point in the field's coordinates, or the empty text.
    std::string linkAt(Point point) const { return layout().linkAt(point - origin()); }

    Rect localBounds() const override;
    void render(Painter& painter) override;

private:
    template <class T> void relayout(T& field, const T& value) {
        if (field != value) {
            field = value;
            dropLayout();
        }
    }
    void dropLayout();
    Point origin() const;

    std::string mText;
    TextFormat mFormat;
    double mBoxWidth = 0;
    double mBoxHeight = 0;
    AutoSize mAutoSize = AutoSize::BothDirections;
    TextAlign mHorizontalAlign = TextAlign::Center;
    TextAlign mVerticalAlign = TextAlign::Center;
    bool mEllipsis = false;
    uint32_t mColor;
    uint32_t mColorOffset = 0;
    std::vector<TextFilter> mFilters;
    mutable std::optional<TextLayout> mLayout;
    GlyphMesh mMesh;
};
