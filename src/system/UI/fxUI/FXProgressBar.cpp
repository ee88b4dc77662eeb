/*
 * Keeps a value and turns it into a fraction of the range, which calc() applies to the bar's width
 * or clip and to the label. The setters store a changed value and invalidate.
 */
#include "system/UI/fxUI/FXProgressBar.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

FXProgressBar::FXProgressBar(const Ref<FXLibrary>& library) : FXElement(library), mProgress(0) {}

void FXProgressBar::setProgress(double progress) {
    if (progress == mProgress)
        return;
    calcTemplate(); // the range may come from there
    // NaN becomes the minimum; in a range of 10 to 20, 25 is kept as 20.
    mProgress = std::isnan(progress) ? min() : std::max(min(), std::min(progress, max()));
    invalidate();
}

// Clamped again because setMax() leaves the value alone: 20 in a range cut to 10 to 15 gives 2,
// hence 1.
double FXProgressBar::percentage() const {
    const double range = max() - min();
    // Empty until its first value, whatever the range.
    return range == 0 ? 0 : std::clamp((mProgress - min()) / range, 0.0, 1.0);
}

void FXProgressBar::setText(std::string_view text) {
    if (text == mText)
        return;
    mText = text;
    invalidate();
}

void FXProgressBar::calc() {
    FXElement::calc();
    if (const Ref<FXElement> bar = searchElementByName("mBar"))
        fill(*bar);
    if (const Ref<FXElement> label = searchElementByName("mLabel"); label && label->getType() == "text")
        label->setText(mText.empty() ? numberToText(roundHalfUp(percentage() * 100)) + "%" : mText);
}

void FXProgressBar::fill(FXElement& bar) const {
    if (useProgressClipRect()) {
        bar.setRelativeWidth(100);
        bar.setClipRect({0, 0, getAbsoluteWidth() * percentage(), getAbsoluteHeight()});
    } else {
        bar.setRelativeWidth(100 * percentage());
        // A clip left from revealing would cut the stretched bar.
        bar.clearClipRect();
    }
}
