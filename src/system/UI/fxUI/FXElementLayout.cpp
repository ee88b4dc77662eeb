#include "system/UI/fxUI/FXElement.h"

#include "base/Numbers.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/FaultBarrier.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXUI.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// The properties that lay an element out in one direction.
struct LayoutAxis {
    PropertyKey position;
    PropertyKey length;
    PropertyKey pivot;
    PropertyKey scale;
    PropertyKey alignment;
    PropertyKey marginBefore;
    PropertyKey marginAfter;
    std::string_view endAlignment;
};

constexpr LayoutAxis HORIZONTAL_AXIS = {FXElement::PROPERTY_POS_X,        FXElement::PROPERTY_WIDTH,
                                        FXElement::PROPERTY_PIVOT_X,      FXElement::PROPERTY_SCALE_X,
                                        FXElement::PROPERTY_H_ALIGN,      FXElement::PROPERTY_MARGIN_LEFT,
                                        FXElement::PROPERTY_MARGIN_RIGHT, FXLayout::RIGHT};
constexpr LayoutAxis VERTICAL_AXIS = {FXElement::PROPERTY_POS_Y,         FXElement::PROPERTY_HEIGHT,
                                      FXElement::PROPERTY_PIVOT_Y,       FXElement::PROPERTY_SCALE_Y,
                                      FXElement::PROPERTY_V_ALIGN,       FXElement::PROPERTY_MARGIN_TOP,
                                      FXElement::PROPERTY_MARGIN_BOTTOM, FXLayout::BOTTOM};

/// A width or height as a layout gives it: design pixels, or a share of the parent.
struct DesignLength {
    double amount = 0;
    bool isShare = false;
};

DesignLength readLength(const FXElement& element, PropertyKey key) {
    const Value* value = element.findProperty(key);
    if (!value)
        return {};
    const std::string_view text = value->textView();
    if (!text.ends_with('%'))
        return {value->toDouble()};
    double percent = 0;
    std::from_chars(text.data(), text.data() + text.size() - 1, percent);
    return {percent / 100, true};
}

double looseNumber(const FXElement& element, PropertyKey key) {
    const Value* value = element.findProperty(key);
    return value ? value->toDouble() : 0;
}

/// One direction of one element within its parent, in stage pixels.
class AxisLayout {
public:
    AxisLayout(const FXElement& element, const LayoutAxis& axis, double parentStart, double parentLength,
               double parentScale)
        : mElement(element), mAxis(axis), mParentLength(parentLength),
          mOrigin(parentStart + looseNumber(element, axis.position) * parentScale),
          mPivot(element.numberProperty(axis.pivot)), mParentScale(parentScale) {
        if (mPivot != 0)
            mPivot *= element.numberProperty(axis.scale);
    }

    double unalignedStart() const { return mOrigin - mPivot * mParentScale; }

    double length(double absoluteScale) const {
        const DesignLength length = readLength(mElement, mAxis.length);
        return length.amount * (length.isShare ? mParentLength : absoluteScale);
    }

    /// Where an element of that length starts when it is centred or aligned to the end; else `start`.
    double aligned(double start, double length) const {
        const std::string_view alignment = mElement.textProperty(mAxis.alignment);
        if (alignment == FXLayout::CENTER)
            return mOrigin + (mParentLength - length) / 2;
        if (alignment == mAxis.endAlignment)
            return mOrigin + mParentLength - length + mPivot;
        return start;
    }

    int marginBefore(int margin, double absoluteScale) const {
        return toInt32((margin + looseNumber(mElement, mAxis.marginBefore)) * absoluteScale);
    }

    int marginAfter(int margin, double absoluteScale) const {
        return toInt32((margin + looseNumber(mElement, mAxis.marginAfter)) * absoluteScale);
    }

private:
    const FXElement& mElement;
    const LayoutAxis& mAxis;
    double mParentLength;
    double mOrigin;
    double mPivot;
    double mParentScale;
};

/// Margins that do not fit leave the length alone. A mirrored element has a negative length.
double lengthInside(double length, int margins) {
    if (std::abs(length) <= std::abs(margins))
        return length;
    return length > 0 ? length - margins : length + margins;
}

template <class Mix> uint32_t mixChannels(uint32_t first, uint32_t second, Mix mix) {
    uint32_t result = 0;
    for (int shift : {0, 8, 16})
        result |= mix(first >> shift & 0xFF, second >> shift & 0xFF) << shift;
    return result;
}

uint32_t multiplyColor(uint32_t first, uint32_t second) {
    return mixChannels(first, second, [](uint32_t a, uint32_t b) { return a * b / 0xFF; });
}

uint32_t addColor(uint32_t first, uint32_t second) {
    return mixChannels(first, second, [](uint32_t a, uint32_t b) { return std::min(a + b, 0xFFu); });
}

/// How far the anchor's lower edge lies below the top of its parent.
int offsetBelow(const FXElement& anchor, const FXElement& parent) {
    return toInt32(anchor.getAbsoluteBounds().bottom() - parent.getAbsoluteY());
}

} // namespace

double FXElement::x() const {
    return looseNumber(*this, PROPERTY_POS_X);
}

void FXElement::setCoordinate(PropertyKey axis, double position) {
    const Value* own = getProperties().find(axis);
    if (own && own->toNumber() == position)
        return;
    setProperty(axis, position);
    invalidatePosition();
}

double FXElement::width() const {
    const DesignLength length = readLength(*this, PROPERTY_WIDTH);
    if (!length.isShare)
        return length.amount;
    return length.amount * (mParent ? mParent->rawWidth() : FXUI::getInstance()->getViewWidth());
}

double FXElement::height() const {
    const DesignLength length = readLength(*this, PROPERTY_HEIGHT);
    if (!length.isShare)
        return length.amount;
    return length.amount * (mParent ? mParent->rawHeight() : FXUI::getInstance()->getViewHeight());
}

void FXElement::setRelativeWidth(double percent) {
    setPropertyAndInvalidate(PROPERTY_WIDTH, numberToText(percent) + "%");
}

void FXElement::setRelativeHeight(double percent) {
    setPropertyAndInvalidate(PROPERTY_HEIGHT, numberToText(percent) + "%");
}

bool FXElement::isWidthRelative() const {
    return textProperty(PROPERTY_WIDTH).find('%') != std::string_view::npos;
}

double FXElement::rawWidth() const {
    return width() - 2 * margin() - looseNumber(*this, PROPERTY_MARGIN_LEFT) -
           looseNumber(*this, PROPERTY_MARGIN_RIGHT);
}

double FXElement::rawHeight() const {
    return height() - 2 * margin() - looseNumber(*this, PROPERTY_MARGIN_TOP) -
           looseNumber(*this, PROPERTY_MARGIN_BOTTOM);
}

bool FXElement::takeSizeIfUnset(double width, double height) {
    for (PropertyKey key : {PROPERTY_WIDTH, PROPERTY_HEIGHT})
        if (const Value* given = findProperty(key, false); given && given->toBool())
            return false;
    setWidth(width);
    setHeight(height);
    return true;
}

void FXElement::invalidate() {
    requestUpdate();
    markSubtree(&FXElement::mInvalid);
}

void FXElement::invalidatePosition() {
    // What the element holds moves with it, by the same whole pixels (`shiftDescendants`).
    mPositionInvalid = true;
    requestUpdate();
}

void FXElement::markSubtree(bool FXElement::*mark) {
    this->*mark = true;
    mWantsUpdate = true;
    for (const Ref<FXElement>& child : mChildren)
        child->markSubtree(mark);
}

void FXElement::setVisible(bool visible) {
    // A screen that hides under the one opened from it would otherwise be laid out whole for nothing.
    if (visible || !this->visible() || !mAbsolute.visible || mInvalid)
        return setPropertyAndInvalidate(PROPERTY_VISIBLE, visible);
    setProperty(PROPERTY_VISIBLE, false);
    mInvalid = true;
    mHidesDescendants = true;
    requestUpdate();
}

/// What a full pass would change in a hidden element's descendants, as they keep their places: they are hidden too.
void FXElement::hideDescendants() {
    for (const Ref<FXElement>& child : mChildren) {
        if (!std::exchange(child->mAbsolute.visible, false))
            continue;
        child->mDisplayContainer->setVisible(false);
        child->hideDescendants();
    }
}

void FXElement::setAlpha(double alpha) {
    const Value* own = getProperties().find(PROPERTY_ALPHA);
    if (own && own->toNumber() == alpha)
        return;
    setProperty(PROPERTY_ALPHA, alpha);
    // A screen fades in and out over many frames, and laying all of it out again in each of them is the cost of
    // opening it. The alpha multiplies down the tree and only the pictures use it.
    mAlphaInvalid = true;
    requestUpdate();
}

void FXElement::passAlphaDown() {
    mAbsolute.alpha = alpha() * (mParent ? mParent->mAbsolute.alpha : 1);
    applyAlpha();
    // What is hidden takes its alpha from the full pass that shows it again.
    for (const Ref<FXElement>& entry : mChildren)
        if (FXElement& child = *entry.get(); child.mAbsolute.visible)
            child.passAlphaDown();
}

void FXElement::requestUpdate() {
    for (FXElement* element = this; element && !element->mWantsUpdate; element = element->mParent)
        element->mWantsUpdate = true;
}

void FXElement::setUpdatesEveryFrame(bool everyFrame) {
    mUpdatesEveryFrame = everyFrame;
    if (everyFrame)
        requestUpdate();
}

void FXElement::update(double delta) {
    if (isDisposed())
        return;
    if (mWaitingForTooltip)
        advanceTooltip(delta);
    if (mAlignBelowAnchor && hasAnchorMoved())
        invalidatePosition();
    const bool wasFullPass = runPendingPass();
    updateChildren(delta);
    if (wasFullPass && isValid())
        postCalc();
    if (needsAnotherUpdate())
        requestUpdate();
    else
        mWantsUpdate = false;
}

bool FXElement::runPendingPass() {
    const bool hasMoved = std::exchange(mPositionInvalid, false);
    const bool alphaChanged = std::exchange(mAlphaInvalid, false);
    const bool hidesDescendants = std::exchange(mHidesDescendants, false);
    if (std::exchange(mInvalid, false)) {
        calc();
        if (hidesDescendants && !mAbsolute.visible)
            hideDescendants();
        return true;
    }
    if (hasMoved)
        calcPosition();
    if (alphaChanged)
        passAlphaDown();
    return false;
}

void FXElement::updateChildren(double delta) {
    for (size_t index = 0; index < mChildren.size();) {
        FXElement& child = *mChildren[index].get();
        if (child.isDue())
            runGuarded("update", [&] { child.update(delta); });
        if (child.mParent == this) // else it has left, and the next child has moved up
            ++index;
    }
}

bool FXElement::needsAnotherUpdate() const {
    return mUpdatesEveryFrame || mInvalid || mPositionInvalid || mAlphaInvalid || mWaitingForTooltip ||
           std::any_of(mChildren.begin(), mChildren.end(), [](const auto& child) { return child.get()->isDue(); });
}

FXElement::Absolute FXElement::parentValues() const {
    Absolute values = mParent ? mParent->mAbsolute : Absolute();
    values.width = mParent ? mParent->getAbsoluteWidth() : Stage::getInstance()->stageWidth();
    values.height = mParent ? mParent->getAbsoluteHeight() : Stage::getInstance()->stageHeight();
    return values;
}

void FXElement::calc() {
    if (isDisposed())
        return;
    const Absolute parent = parentValues();
    if (!passesVisibilityGate(parent.visible))
        return;
    calcTemplate();
    if (const std::string_view anchor = textProperty(PROPERTY_ALIGN_BELOW);
        !anchor.empty() && mParent && !anchorSibling())
        mAlignBelowAnchor = mParent->findChild(anchor);
    inheritAppearance(parent);

    const AxisLayout across(*this, HORIZONTAL_AXIS, parent.x, parent.width, parent.scaleX);
    const AxisLayout down(*this, VERTICAL_AXIS, parent.y, parent.height, parent.scaleY);
    mAbsolute.x = across.unalignedStart();
    mAbsolute.y = down.unalignedStart() + updateAnchor();
    mAbsolute.width = across.length(mAbsolute.scaleX);
    mAbsolute.height = down.length(mAbsolute.scaleY);
    mAbsolute.enabled = parent.enabled && enabled();
    followEnabled();
    if (textProperty(PROPERTY_LAYOUT) == FXLayout::FILL_PARENT_KEEP_ASPECT_RATIO)
        fillParent(parent);

    const int allRound = toInt32(margin());
    const int left = across.marginBefore(allRound, mAbsolute.scaleX);
    const int top = down.marginBefore(allRound, mAbsolute.scaleY);
    placeAt(across.aligned(mAbsolute.x, mAbsolute.width) + left, down.aligned(mAbsolute.y, mAbsolute.height) + top,
            parent);
    mAbsolute.width = roundHalfUp(lengthInside(mAbsolute.width, left + across.marginAfter(allRound, mAbsolute.scaleX)));
    mAbsolute.height = roundHalfUp(lengthInside(mAbsolute.height, top + down.marginAfter(allRound, mAbsolute.scaleY)));
    moveSiblingBelow();
}

void FXElement::calcPosition() {
    if (isDisposed())
        return;
    const Absolute parent = parentValues();
    const AxisLayout across(*this, HORIZONTAL_AXIS, parent.x, parent.width, parent.scaleX);
    const AxisLayout down(*this, VERTICAL_AXIS, parent.y, parent.height, parent.scaleY);
    const double x = across.aligned(across.unalignedStart(), across.length(mAbsolute.scaleX));
    const double y = down.aligned(down.unalignedStart(), down.length(mAbsolute.scaleY)) + updateAnchor();
    const int allRound = toInt32(margin());
    const Point before{mAbsolute.x, mAbsolute.y};
    placeAt(x + across.marginBefore(allRound, mAbsolute.scaleX), y + down.marginBefore(allRound, mAbsolute.scaleY),
            parent);
    shiftDescendants(mAbsolute.x - before.x, mAbsolute.y - before.y);
    moveSiblingBelow();
}

/// Positions are rounded to whole pixels at each level, so a move of the parent by whole pixels moves each descendant
/// by as much; their display containers lie relative to their parents' and stay.
void FXElement::shiftDescendants(double dx, double dy) {
    if (dx == 0 && dy == 0)
        return;
    // Each frame of a screen's slide comes here for everything that the screen holds.
    for (const Ref<FXElement>& entry : mChildren) {
        FXElement& child = *entry.get();
        child.mAbsolute.x += dx;
        child.mAbsolute.y += dy;
        child.shiftDescendants(dx, dy);
    }
}

/// A hidden element in a hidden parent is laid out once, and then left alone until one of the two shows again.
bool FXElement::passesVisibilityGate(bool parentVisible) {
    const bool isDormant = !parentVisible && !visible();
    return !(std::exchange(mIsDormant, isDormant) && isDormant);
}

void FXElement::inheritAppearance(const Absolute& parent) {
    // Only on a change, as containers also cull their rows with this flag.
    if (const bool isShown = parent.visible && visible(); std::exchange(mAbsolute.visible, isShown) != isShown)
        mDisplayContainer->setVisible(isShown);
    mAbsolute.clickable = parent.clickable && clickable() && (!mParent || mParent->clickableChildren());
    mAbsolute.scaleX = scaleX() * parent.scaleX;
    mAbsolute.scaleY = scaleY() * parent.scaleY;
    mAbsolute.alpha = alpha() * parent.alpha;
    const bool mixes = truthyProperty(PROPERTY_MULTIPLY_PARENT_COLOR);
    mAbsolute.color = mixes ? multiplyColor(color(), parent.color) : color();
    mAbsolute.colorOffset = mixes ? addColor(colorOffset(), parent.colorOffset) : colorOffset();
}

void FXElement::followEnabled() {
    if (std::exchange(mWasEnabled, mAbsolute.enabled) == mAbsolute.enabled)
        return;
    if (!mAbsolute.enabled)
        setState(FXLayout::STATE_DISABLED);
    else if (state() == FXLayout::STATE_DISABLED)
        setState(FXLayout::STATE_NORMAL);
}

/// Covers the parent, cropping the longer side evenly. The other side starts at the stage's edge.
void FXElement::fillParent(const Absolute& parent) {
    const double aspect = looseNumber(*this, PROPERTY_WIDTH) / looseNumber(*this, PROPERTY_HEIGHT);
    if (!std::isnormal(aspect))
        return;
    if (aspect > parent.width / parent.height) {
        mAbsolute.height = parent.height;
        mAbsolute.width = parent.height * aspect;
        mAbsolute.x -= (mAbsolute.width - parent.width) / 2;
        mAbsolute.y = 0;
    } else {
        mAbsolute.width = parent.width;
        mAbsolute.height = parent.width / aspect;
        mAbsolute.x = 0;
        mAbsolute.y -= (mAbsolute.height - parent.height) / 2;
    }
}

/// The "alignBelow" anchor, for as long as it is a sibling.
FXElement* FXElement::anchorSibling() const {
    FXElement* anchor = mAlignBelowAnchor.get();
    return anchor && anchor != this && mParent && anchor->mParent == mParent ? anchor : nullptr;
}

bool FXElement::hasAnchorMoved() const {
    const FXElement* anchor = anchorSibling();
    return anchor && offsetBelow(*anchor, *mParent) != mAlignBelowOffset;
}

/// Returns how far the anchor pushes this element down.
double FXElement::updateAnchor() {
    const FXElement* anchor = anchorSibling();
    if (!anchor && truthyProperty(PROPERTY_BELOW_SIBLING))
        anchor = sibling(-1);
    mAlignBelowOffset = anchor ? offsetBelow(*anchor, *mParent) : 0;
    return mAlignBelowOffset;
}

/// A sibling that hangs below this element moves when this element's lower edge has; a stack of sections would
/// otherwise be laid out again whole each time its top one moves sideways.
void FXElement::moveSiblingBelow() {
    FXElement* next = sibling(1);
    if (next && next->truthyProperty(PROPERTY_BELOW_SIBLING) && !next->anchorSibling() &&
        offsetBelow(*this, *mParent) != next->mAlignBelowOffset)
        next->invalidatePosition();
}

void FXElement::placeAt(double x, double y, const Absolute& parent) {
    mAbsolute.x = roundHalfUp(x);
    mAbsolute.y = roundHalfUp(y);
    mDisplayContainer->setPosition(mAbsolute.x - parent.x, mAbsolute.y - parent.y);
}
