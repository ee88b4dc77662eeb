/*
 * Builds an element's subtree from XML, stores its property changes, passes states and stage
 * changes down to the children, and takes it all apart again. A changed property is only stored
 * and marked here; a later `update` does the layout. Children are held by counted references, but
 * the way up is a raw pointer, so whatever ends the relation must also clear that pointer. Each
 * element has a display container that exists until `dispose`, after which the display methods
 * find null and do nothing to the screen.
 */
#include "system/UI/fxUI/FXElement.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Xml.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Image.h"
#include "system/UI/fxUI/ElementFactory.h"
#include "system/UI/fxUI/FXState.h"

#include <cmath>

FXElement::FXElement(const Ref<FXLibrary>& library)
    : FXPropertyContainer(library), mDisplayContainer(make<DisplayContainer>()) {}

FXElement::~FXElement() {
    // A child may outlive this element through a reference held elsewhere, and its raw parent
    // pointer would then dangle.
    for (const Ref<FXElement>& child : mChildren)
        child->mParent = nullptr;
}

void FXElement::readXML(const XmlNode& tag) {
    FXPropertyContainer::readXML(tag);
    const Ref<FXLibrary> library = getLibrary();
    for (XmlNode childTag = tag.child(); childTag; childTag = childTag.nextSibling()) {
        const Ref<FXPropertyContainer> created = ElementFactory::createElementFromXML(childTag, library);
        if (const Ref<FXElement> child = created.as<FXElement>())
            addChild(child);
        else if (const Ref<FXState> state = created.as<FXState>())
            addState(state);
    }
    // Comes last, so that an override finds the element's own properties, children and states all
    // in place.
    onChildrenReady();
}

void FXElement::writeChildrenXML(std::string& xml) const {
    FXPropertyContainer::writeChildrenXML(xml);
    for (const Ref<FXElement>& child : mChildren)
        child->writeXML(xml);
}

void FXElement::dispose() {
    if (isDisposed())
        return;
    clearTooltip();
    // Leaving first lets the stage and parent handlers run while the children and display objects
    // still exist.
    removeFromParent();
    mData = {};
    if (mRare)
        mRare->sitterRightsData = {};
    while (!mChildren.empty()) {
        // This reference keeps the child alive once the list has let go of it.
        const Ref<FXElement> child = mChildren.back();
        removeChild(child);
        if (child->isValid())
            child->dispose();
    }
    FXPropertyContainer::dispose();
    mDisplayObject = nullptr;
    mDisplayContainer = nullptr;
}

void FXElement::setPropertyAndInvalidate(PropertyKey key, Value value) {
    // Only the element's own value counts: setting a width of 100 that a template already gives
    // still stores 100 here, so later changes to the template no longer reach it.
    const Value* own = getProperties().find(key);
    // Loosely, the empty text equals 0 and "007" equals 7; a text that is to be shown must not get lost over that.
    const bool isSame = !own ? value.isNone() : key == PROPERTY_TEXT ? *own == value : own->looseEquals(value);
    if (isSame)
        return;
    setProperty(key, std::move(value));
    invalidate();
}

uint32_t FXElement::colorProperty(PropertyKey key) const {
    return colorOf(numberProperty(key));
}

uint32_t FXElement::colorOf(double number) {
    // The range is tested before the cast, as converting a double that does not fit is undefined.
    // NaN fails the first comparison; -1 and 1.5 give 0 as well.
    return number >= 0 && number <= UINT32_MAX && number == static_cast<uint32_t>(number)
               ? static_cast<uint32_t>(number)
               : 0;
}

bool FXElement::fixed() const {
    return getProperty(PROPERTY_FIXED).looseEquals(true);
}

int FXElement::longClickTime() const {
    const double ms = numberProperty(PROPERTY_CLICK_LONG_TIME);
    // A time with a fraction, such as 500.5, counts as 0 rather than being rounded.
    return ms == toInt32(ms) ? toInt32(ms) : 0;
}

void FXElement::setText(std::string_view text) {
    setPropertyAndInvalidate(PROPERTY_TEXT, text);
    if (isTextLiteral())
        setPropertyAndInvalidate(PROPERTY_LITERAL_TEXT, false);
}

void FXElement::setLiteralText(std::string_view text) {
    // Without this, an unchanged text would have its flag cleared and set again, and so be laid
    // out for nothing.
    if (isTextLiteral() && this->text() == text)
        return;
    setText(text);
    // Must follow `setText`, which switches the flag off.
    setPropertyAndInvalidate(PROPERTY_LITERAL_TEXT, true);
}

void FXElement::copyTextTo(const Ref<FXElement>& label) const {
    const std::string_view text = textProperty(PROPERTY_TEXT);
    if (text.empty() || !label || label->getType() != "text")
        return;
    if (isTextLiteral())
        label->setLiteralText(text);
    else
        label->setText(text);
}

void FXElement::setState(std::string_view name) {
    if (name == state())
        return;
    FXPropertyContainer::setState(name);
    const bool reachesAll = name == FXLayout::STATE_DISABLED;
    for (size_t index = 0; index < mChildren.size(); ++index) {
        FXElement& child = *mChildren[index];
        // "disabled" also reaches children that are switched off or do not inherit states; other
        // names pass both by, along with all that lies below them.
        if (reachesAll || (child.mInheritsStates && child.enabled()))
            child.setState(state());
    }
}

Ref<DisplayObject> FXElement::getLayer2DDisplayObject() {
    // Most elements draw nothing themselves, so the empty display object is made only when someone asks.
    if (!mDisplayObject)
        replaceLayer2D(make<DisplayContainer>());
    return mDisplayObject;
}

void FXElement::replaceLayer2D(const Ref<DisplayObject>& object) {
    if (!mDisplayContainer)
        return;
    if (mDisplayObject)
        mDisplayContainer->removeChild(mDisplayObject);
    mDisplayObject = object;
    // Index 0 keeps the element's own drawing beneath its children's containers.
    if (object)
        mDisplayContainer->addChildAt(object, 0);
}

Ref<Texture> FXElement::getTexture() const {
    const Ref<Image> image = mDisplayObject.as<Image>();
    return image ? image->texture() : Ref<Texture>();
}

void FXElement::setClipRect(const Rect& rect) {
    std::optional<Rect>& clip = rare().clipRect;
    clip = Rect{0, 0, rect.width, rect.height};
    if (mDisplayContainer)
        mDisplayContainer->setClipRect(clip);
}

void FXElement::clearClipRect() {
    if (mRare)
        mRare->clipRect.reset();
    if (mDisplayContainer)
        mDisplayContainer->setClipRect(std::nullopt);
}

void FXElement::onAddToParent() {
    invalidate();
    // Under a parent that is off stage nothing more happens yet: the parent's own `onAddToStage`
    // brings the child along later.
    if (mParent && mParent->mOnStage)
        onAddToStage();
}

void FXElement::onRemoveFromParent() {
    // Runs before the parent is cleared, so that stage handlers can still look up the tree.
    if (mOnStage)
        onRemoveFromStage();
    if (mDisplayContainer)
        mDisplayContainer->removeFromParent();
    mParent = nullptr;
}

void FXElement::onAddToStage() {
    // The flag is set before the loop, so a child added by a handler meanwhile enters through
    // `onAddToParent`, and the test below keeps it from entering twice.
    if (std::exchange(mOnStage, true))
        return;
    for (size_t index = 0; index < mChildren.size(); ++index)
        if (!mChildren[index]->mOnStage)
            mChildren[index]->onAddToStage();
}

void FXElement::onRemoveFromStage() {
    // Cleared before the loop, so that a child added by a handler meanwhile does not enter a stage
    // that is being left.
    if (!std::exchange(mOnStage, false))
        return;
    for (size_t index = 0; index < mChildren.size(); ++index)
        if (mChildren[index]->mOnStage)
            mChildren[index]->onRemoveFromStage();
}
