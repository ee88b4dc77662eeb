/*
 * Draws a text in a box and keeps its layout until something the layout depends on changes.
 * Setters compare values first and drop layout and mesh together, while colour and vertical
 * alignment leave both in place. Automatic sides of the box take their size from the layout, so
 * merely measuring a field may lay it out.
 */
#include "platform/text/TextField.h"

#include "platform/display/Painter.h"

#include <cmath>

namespace {
/// From the top of a capital to the bottom of a descender.
constexpr double LETTER_HEIGHT_EM = 0.9;
} // namespace

TextField::TextField(std::string text, TextFormat format, uint32_t color)
    : mText(std::move(text)), mFormat(std::move(format)), mColor(color) {}

void TextField::dispose() {
    dropLayout();
    DisplayObject::dispose();
}

void TextField::setText(std::string_view text) {
    if (text != mText) {
        mText = text;
        dropLayout();
    }
}

void TextField::setAlign(TextAlign horizontal, TextAlign vertical) {
    // Horizontal alignment is part of the layout; the vertical one only moves the origin.
    relayout(mHorizontalAlign, horizontal);
    change(mVerticalAlign, vertical);
}

void TextField::setWidth(double width) {
    // An automatic width ignores the stored one, so the layout stays valid. The value counts once
    // automatic sizing is turned off.
    if (std::exchange(mBoxWidth, width) != width && !fitsWidth()) {
        dropLayout();
    }
}

void TextField::setHeight(double height) {
    if (std::exchange(mBoxHeight, height) != height && !fitsHeight()) {
        dropLayout();
    }
}

void TextField::setFilters(std::vector<TextFilter> filters) {
    relayout(mFilters, filters);
}

void TextField::dropLayout() {
    mLayout.reset();
    mMesh.invalidate();
    markChanged();
}

const TextLayout& TextField::layout() const {
    if (!mLayout) {
        mLayout.emplace(mText, mFormat,
                        TextBox{.width = fitsWidth() ? TextBox::UNLIMITED : mBoxWidth,
                                .height = fitsHeight() ? TextBox::UNLIMITED : mBoxHeight,
                                .align = mHorizontalAlign,
                                .ellipsis = mEllipsis});
    }
    return *mLayout;
}

Point TextField::origin() const {
    // A box 40 high round a layout of 30 starts centred text at 5 and end-aligned text at 10.
    return {0, roomBefore(mVerticalAlign, localBounds().height - layout().height())};
}

Rect TextField::textBounds() const {
    Rect bounds = layout().bounds();
    bounds.y = origin().y;
    return bounds;
}

bool TextField::isCutOff() const {
    // At size 20 a box lower than 18 cuts letters off, even if the layout found room.
    return layout().isCutOff() || (layout().width() > 0 && localBounds().height < mFormat.size * LETTER_HEIGHT_EM);
}

Rect TextField::localBounds() const {
    return {0, 0, fitsWidth() ? std::ceil(layout().width()) : mBoxWidth, fitsHeight() ? layout().height() : mBoxHeight};
}

void TextField::render(Painter& painter) {
    if (!mText.empty() && painter.isVisible(localBounds().inflated(mFormat.size, mFormat.size))) {
        mMesh.draw(painter, layout(), origin(), {.color = mColor, .colorOffset = mColorOffset}, mFilters);
    }
}
