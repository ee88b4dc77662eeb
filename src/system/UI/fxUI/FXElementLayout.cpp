#include "system/UI/fxUI/FXElement.h"

#include "base/Numbers.h"
#include "platform/display/DisplayContainer.h"
#include "platform/loop/FaultBarrier.h"
#include "platform/window/Stage.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/PropertyDefaults.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <tuple>

namespace {

using LayoutInputs = FXElement::LayoutInputs;
using Alignment = LayoutInputs::Alignment;

/// The keys that `LayoutInputs` holds, in the order of `LayoutInputs::read`.
constexpr PropertyKey LAYOUT_KEYS[] = {
    FXElement::PROPERTY_POS_X,         FXElement::PROPERTY_POS_Y,
    FXElement::PROPERTY_PIVOT_X,       FXElement::PROPERTY_PIVOT_Y,
    FXElement::PROPERTY_SCALE_X,       FXElement::PROPERTY_SCALE_Y,
    FXElement::PROPERTY_ALPHA,         FXElement::PROPERTY_MARGIN,
    FXElement::PROPERTY_MARGIN_LEFT,   FXElement::PROPERTY_MARGIN_RIGHT,
    FXElement::PROPERTY_MARGIN_TOP,    FXElement::PROPERTY_MARGIN_BOTTOM,
    FXElement::PROPERTY_WIDTH,         FXElement::PROPERTY_HEIGHT,
    FXElement::PROPERTY_COLOR,         FXElement::PROPERTY_COLOR_OFFSET,
    FXElement::PROPERTY_H_ALIGN,       FXElement::PROPERTY_V_ALIGN,
    FXElement::PROPERTY_VISIBLE,       FXElement::PROPERTY_ENABLE,
    FXElement::PROPERTY_CLICKABLE,     FXElement::PROPERTY_MULTIPLY_PARENT_COLOR,
    FXElement::PROPERTY_BELOW_SIBLING, FXElement::PROPERTY_LAYOUT,
    FXElement::PROPERTY_ALIGN_BELOW,
};

constexpr size_t LAYOUT_FIELDS = std::size(LAYOUT_KEYS);
static_assert(LAYOUT_FIELDS <= 32);

/// For each bucket of a property map, the fields of `LAYOUT_KEYS` whose keys fall into it.
constexpr std::array<uint32_t, 64> LAYOUT_FIELDS_BY_BUCKET = [] {
    std::array<uint32_t, 64> fields{};
    for (size_t field = 0; field < LAYOUT_FIELDS; ++field)
        fields[std::countr_zero(PropertyMap::bucketBit(LAYOUT_KEYS[field]))] |= uint32_t{1} << field;
    return fields;
}();

constexpr uint64_t LAYOUT_KEY_BUCKETS = [] {
    uint64_t buckets = 0;
    for (PropertyKey key : LAYOUT_KEYS)
        buckets |= PropertyMap::bucketBit(key);
    return buckets;
}();

LayoutInputs::Length lengthOf(const Value* value) {
    if (!value)
        return {};
    const std::string_view text = value->textView();
    if (!text.ends_with('%'))
        return {value->toDouble()};
    double percent = 0;
    std::from_chars(text.data(), text.data() + text.size() - 1, percent);
    return {percent / 100, true};
}

LayoutInputs::Length readLength(const FXElement& element, PropertyKey key) {
    return lengthOf(element.findProperty(key));
}

double looseNumberOf(const Value* value) {
    return value ? value->toDouble() : 0;
}

double looseNumber(const FXElement& element, PropertyKey key) {
    return looseNumberOf(element.findProperty(key));
}

/// As `FXPropertyContainer::numberProperty`, `flagProperty`, `truthyProperty` and `textProperty` read a value.
double numberOf(const Value* value) {
    return value && value->isNumber() ? value->toNumber() : 0;
}

bool flagOf(const Value* value) {
    return value && value->isBool() && value->toBool();
}

bool truthOf(const Value* value) {
    return value && value->toBool();
}

std::string_view textOf(const Value* value) {
    return value ? value->textView() : std::string_view();
}

Alignment alignmentOf(std::string_view alignment, std::string_view endAlignment) {
    if (alignment == FXLayout::CENTER)
        return Alignment::CENTER;
    return alignment == endAlignment ? Alignment::END : Alignment::START;
}

/// What lays an element out in one direction.
struct LayoutAxis {
    double position;
    double pivot;
    double scale;
    LayoutInputs::Length length;
    Alignment alignment;
    double marginBefore;
    double marginAfter;
};

LayoutAxis horizontalOf(const LayoutInputs& inputs) {
    return {inputs.x, inputs.pivotX, inputs.scaleX, inputs.width, inputs.halign, inputs.marginLeft, inputs.marginRight};
}

LayoutAxis verticalOf(const LayoutInputs& inputs) {
    return {inputs.y,      inputs.pivotY,    inputs.scaleY,      inputs.height,
            inputs.valign, inputs.marginTop, inputs.marginBottom};
}

/// One direction of one element within its parent, in stage pixels.
class AxisLayout {
public:
    AxisLayout(const LayoutAxis& axis, double parentStart, double parentLength, double parentScale)
        : mAxis(axis), mParentLength(parentLength), mOrigin(parentStart + axis.position * parentScale),
          mPivot(axis.pivot), mParentScale(parentScale) {
        if (mPivot != 0)
            mPivot *= axis.scale;
    }

    double unalignedStart() const { return mOrigin - mPivot * mParentScale; }

    double length(double absoluteScale) const {
        return mAxis.length.amount * (mAxis.length.isShare ? mParentLength : absoluteScale);
    }

    /// Where an element of that length starts when it is centred or aligned to the end; else `start`.
    double aligned(double start, double length) const {
        if (mAxis.alignment == Alignment::CENTER)
            return mOrigin + (mParentLength - length) / 2;
        if (mAxis.alignment == Alignment::END)
            return mOrigin + mParentLength - length + mPivot;
        return start;
    }

    int marginBefore(int margin, double absoluteScale) const {
        return toInt32((margin + mAxis.marginBefore) * absoluteScale);
    }

    int marginAfter(int margin, double absoluteScale) const {
        return toInt32((margin + mAxis.marginAfter) * absoluteScale);
    }

    /// Takes the alignment and the margins of another state; the origin stays.
    void alignAs(const LayoutAxis& axis) {
        mAxis.alignment = axis.alignment;
        mAxis.marginBefore = axis.marginBefore;
        mAxis.marginAfter = axis.marginAfter;
    }

private:
    LayoutAxis mAxis;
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

constexpr uint32_t WHITE = 0xFFFFFF;

/// Most elements are white and have no colour offset, which leave the other colour as it is.
uint32_t multiplyColor(uint32_t first, uint32_t second) {
    if (first == WHITE || second == WHITE)
        return (first & second) & WHITE;
    return mixChannels(first, second, [](uint32_t a, uint32_t b) { return a * b / 0xFF; });
}

uint32_t addColor(uint32_t first, uint32_t second) {
    if (first == 0 || second == 0)
        return (first | second) & WHITE;
    return mixChannels(first, second, [](uint32_t a, uint32_t b) { return std::min(a + b, 0xFFu); });
}

/// How far the anchor's lower edge lies below the top of its parent.
int offsetBelow(const FXElement& anchor, const FXElement& parent) {
    return toInt32(anchor.getAbsoluteBounds().bottom() - parent.getAbsoluteY());
}

} // namespace

void LayoutInputs::read(size_t field, const Value* value) {
    switch (field) {
    case 0:
        x = looseNumberOf(value);
        break;
    case 1:
        y = looseNumberOf(value);
        break;
    case 2:
        pivotX = numberOf(value);
        break;
    case 3:
        pivotY = numberOf(value);
        break;
    case 4:
        scaleX = numberOf(value);
        break;
    case 5:
        scaleY = numberOf(value);
        break;
    case 6:
        alpha = numberOf(value);
        break;
    case 7:
        margin = numberOf(value);
        break;
    case 8:
        marginLeft = looseNumberOf(value);
        break;
    case 9:
        marginRight = looseNumberOf(value);
        break;
    case 10:
        marginTop = looseNumberOf(value);
        break;
    case 11:
        marginBottom = looseNumberOf(value);
        break;
    case 12:
        width = lengthOf(value);
        break;
    case 13:
        height = lengthOf(value);
        break;
    case 14:
        color = colorOf(numberOf(value));
        break;
    case 15:
        colorOffset = colorOf(numberOf(value));
        break;
    case 16:
        halign = alignmentOf(textOf(value), FXLayout::RIGHT);
        break;
    case 17:
        valign = alignmentOf(textOf(value), FXLayout::BOTTOM);
        break;
    case 18:
        visible = flagOf(value);
        break;
    case 19:
        enabled = flagOf(value);
        break;
    case 20:
        clickable = flagOf(value);
        break;
    case 21:
        mixesParentColor = truthOf(value);
        break;
    case 22:
        belowSibling = truthOf(value);
        break;
    case 23:
        fillsParent = textOf(value) == FXLayout::FILL_PARENT_KEEP_ASPECT_RATIO;
        break;
    case 24:
        hasAlignBelow = !textOf(value).empty();
        break;
    default:
        break;
    }
}

namespace {

/// Takes what a map holds of the keys that lay an element out. An instance holds a few values of its own, which share
/// buckets with layout keys often enough ("template" with "scaleX"): going through its entries is cheaper than a
/// look-up of each key whose bucket they share.
void takeLayoutValues(LayoutInputs& inputs, const PropertyMap& values) {
    if ((values.heldBuckets() & LAYOUT_KEY_BUCKETS) == 0)
        return;
    for (const PropertyMap::Entry& entry : values) {
        const size_t bucket = std::countr_zero(PropertyMap::bucketBit(entry.key));
        for (uint32_t fields = LAYOUT_FIELDS_BY_BUCKET[bucket]; fields != 0; fields &= fields - 1) {
            const size_t field = std::countr_zero(fields);
            if (LAYOUT_KEYS[field] == entry.key) {
                inputs.read(field, &entry.value);
                break;
            }
        }
    }
}

} // namespace

void FXElement::readLayoutInputs(LayoutInputs& inputs) const {
    // What neither the active state nor the element itself holds is what the template's chain gives, or the defaults.
    const auto* source = static_cast<const FXElement*>(liveTemplateContainer());
    inputs = source ? source->lentLayoutInputs() : defaultLayoutInputs();
    takeLayoutValues(inputs, getProperties());
    // The active state's values go before the element's own.
    if (const PropertyMap* state = activeStateValues())
        takeLayoutValues(inputs, *state);
}

const FXElement::LayoutInputs& FXElement::lentLayoutInputs() const {
    if (!mLentLayout)
        mLentLayout = std::make_unique<LentLayout>();
    LentLayout& lent = *mLentLayout;
    if (!lent.isKnown || lent.revision != lentRevision()) {
        readLayoutInputs(lent.inputs);
        lent.revision = lentRevision();
        lent.isKnown = true;
    }
    return lent.inputs;
}

const FXElement::LayoutInputs& FXElement::defaultLayoutInputs() {
    // The defaults change only with the revision too.
    static LentLayout lent;
    if (!lent.isKnown || lent.revision != lentRevision()) {
        const PropertyMap& defaults = propertyDefaults();
        for (size_t field = 0; field < LAYOUT_FIELDS; ++field)
            lent.inputs.read(field, defaults.find(LAYOUT_KEYS[field]));
        lent.revision = lentRevision();
        lent.isKnown = true;
    }
    return lent.inputs;
}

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
    const LayoutInputs::Length length = readLength(*this, PROPERTY_WIDTH);
    if (!length.isShare)
        return length.amount;
    return length.amount * (mParent ? mParent->rawWidth() : FXUI::getInstance()->getViewWidth());
}

double FXElement::height() const {
    const LayoutInputs::Length length = readLength(*this, PROPERTY_HEIGHT);
    if (!length.isShare)
        return length.amount;
    return length.amount * (mParent ? mParent->rawHeight() : FXUI::getInstance()->getViewHeight());
}

void FXElement::sizesUpTheChain(std::vector<std::pair<double, double>>& sizes) const {
    sizes.clear();
    for (const FXElement* element = this; element; element = element->mParent)
        sizes.emplace_back();
    writeSizesFromTop(sizes.data());
}

std::pair<double, double> FXElement::writeSizesFromTop(std::pair<double, double>* sizes) const {
    double outerWidth = 0;
    double outerHeight = 0;
    if (mParent) {
        std::tie(outerWidth, outerHeight) = mParent->writeSizesFromTop(sizes + 1);
    } else {
        const Ref<FXUI> ui = FXUI::getInstance();
        outerWidth = ui->getViewWidth();
        outerHeight = ui->getViewHeight();
    }
    const LayoutInputs::Length width = readLength(*this, PROPERTY_WIDTH);
    const LayoutInputs::Length height = readLength(*this, PROPERTY_HEIGHT);
    *sizes = {width.isShare ? width.amount * outerWidth : width.amount,
              height.isShare ? height.amount * outerHeight : height.amount};
    return {widthInsideMargins(sizes->first), heightInsideMargins(sizes->second)};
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
    return widthInsideMargins(width());
}

double FXElement::rawHeight() const {
    return heightInsideMargins(height());
}

double FXElement::widthInsideMargins(double width) const {
    return width - 2 * margin() - looseNumber(*this, PROPERTY_MARGIN_LEFT) - looseNumber(*this, PROPERTY_MARGIN_RIGHT);
}

double FXElement::heightInsideMargins(double height) const {
    return height - 2 * margin() - looseNumber(*this, PROPERTY_MARGIN_TOP) - looseNumber(*this, PROPERTY_MARGIN_BOTTOM);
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
    mOwnAlpha = alpha();
    passAlphaDown(mParent ? mParent->mAbsolute.alpha : 1);
}

void FXElement::passAlphaDown(double above) {
    mAbsolute.alpha = mOwnAlpha * above;
    applyAlpha();
    mAlphaBehind = false;
    for (const Ref<FXElement>& entry : mChildren) {
        FXElement& child = *entry.get();
        // What is hidden takes its alpha from the full pass that shows it again, and what a container culls, most of
        // a long list, from the moment that it shows again.
        if (!child.mAbsolute.visible)
            continue;
        if (child.mDrawingCulled && child.mDisplayContainer && !child.mDisplayContainer->visible())
            child.mAlphaBehind = true;
        else
            child.passAlphaDown(mAbsolute.alpha);
    }
}

double FXElement::getAbsoluteAlpha() const {
    for (const FXElement* element = this; element; element = element->mParent) {
        if (element->mAlphaBehind)
            return alpha() * (mParent ? mParent->getAbsoluteAlpha() : 1);
    }
    return mAbsolute.alpha;
}

void FXElement::setDrawingCulled(bool culled) {
    mDrawingCulled = culled;
    if (!mDisplayContainer)
        return;
    mDisplayContainer->setVisible(!culled);
    if (!culled && mAlphaBehind)
        passAlphaDown(mParent ? mParent->getAbsoluteAlpha() : 1);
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
    const Point before{mAbsolute.x, mAbsolute.y};
    calcTemplate();
    LayoutInputs inputs;
    readLayoutInputs(inputs);
    if (inputs.hasAlignBelow && mParent && !anchorSibling())
        mAlignBelowAnchor = mParent->findChild(textProperty(PROPERTY_ALIGN_BELOW));
    inheritAppearance(parent, inputs);

    AxisLayout across(horizontalOf(inputs), parent.x, parent.width, parent.scaleX);
    AxisLayout down(verticalOf(inputs), parent.y, parent.height, parent.scaleY);
    mAbsolute.x = across.unalignedStart();
    mAbsolute.y = down.unalignedStart() + updateAnchor(inputs.belowSibling);
    mAbsolute.width = across.length(mAbsolute.scaleX);
    mAbsolute.height = down.length(mAbsolute.scaleY);
    mAbsolute.enabled = parent.enabled && inputs.enabled;
    // The disabled state may align the element otherwise; where it starts follows in the next pass.
    if (followEnabled()) {
        readLayoutInputs(inputs);
        across.alignAs(horizontalOf(inputs));
        down.alignAs(verticalOf(inputs));
    }
    if (inputs.fillsParent)
        fillParent(parent);

    const int allRound = toInt32(inputs.margin);
    const int left = across.marginBefore(allRound, mAbsolute.scaleX);
    const int top = down.marginBefore(allRound, mAbsolute.scaleY);
    placeAt(across.aligned(mAbsolute.x, mAbsolute.width) + left, down.aligned(mAbsolute.y, mAbsolute.height) + top,
            parent);
    // Laid out on its own, as right after a move, it carries along what it holds that no pass lays out anew.
    shiftDescendants(mAbsolute.x - before.x, mAbsolute.y - before.y);
    mAbsolute.width = roundHalfUp(lengthInside(mAbsolute.width, left + across.marginAfter(allRound, mAbsolute.scaleX)));
    mAbsolute.height = roundHalfUp(lengthInside(mAbsolute.height, top + down.marginAfter(allRound, mAbsolute.scaleY)));
    moveSiblingBelow();
}

void FXElement::calcPosition() {
    if (isDisposed())
        return;
    const Absolute parent = parentValues();
    LayoutInputs inputs;
    readLayoutInputs(inputs);
    const AxisLayout across(horizontalOf(inputs), parent.x, parent.width, parent.scaleX);
    const AxisLayout down(verticalOf(inputs), parent.y, parent.height, parent.scaleY);
    const double x = across.aligned(across.unalignedStart(), across.length(mAbsolute.scaleX));
    const double y =
        down.aligned(down.unalignedStart(), down.length(mAbsolute.scaleY)) + updateAnchor(inputs.belowSibling);
    const int allRound = toInt32(inputs.margin);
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

void FXElement::inheritAppearance(const Absolute& parent, const LayoutInputs& inputs) {
    // Only on a change, as containers also cull their rows with this flag.
    if (const bool isShown = parent.visible && inputs.visible; std::exchange(mAbsolute.visible, isShown) != isShown)
        mDisplayContainer->setVisible(isShown);
    mAbsolute.clickable = parent.clickable && inputs.clickable && (!mParent || mParent->clickableChildren());
    mAbsolute.scaleX = inputs.scaleX * parent.scaleX;
    mAbsolute.scaleY = inputs.scaleY * parent.scaleY;
    mOwnAlpha = inputs.alpha;
    mAbsolute.alpha = inputs.alpha * parent.alpha;
    const bool mixes = inputs.mixesParentColor;
    mAbsolute.color = mixes ? multiplyColor(inputs.color, parent.color) : inputs.color;
    mAbsolute.colorOffset = mixes ? addColor(inputs.colorOffset, parent.colorOffset) : inputs.colorOffset;
}

bool FXElement::followEnabled() {
    if (std::exchange(mWasEnabled, mAbsolute.enabled) == mAbsolute.enabled)
        return false;
    if (!mAbsolute.enabled)
        setState(FXLayout::STATE_DISABLED);
    else if (state() == std::string_view(FXLayout::STATE_DISABLED))
        setState(FXLayout::STATE_NORMAL);
    else
        return false;
    return true;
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
double FXElement::updateAnchor(bool belowSibling) {
    const FXElement* anchor = anchorSibling();
    if (!anchor && belowSibling)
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
