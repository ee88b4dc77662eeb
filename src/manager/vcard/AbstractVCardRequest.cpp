/*
 * Fills named elements of a row from a card that may arrive after the row has gone. The setters go
 * through find, which gives null for a missing or disposed row, so a subclass can write without
 * checking first.
 */
#include "manager/vcard/AbstractVCardRequest.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "system/UI/fxUI/FXImage.h"

bool AbstractVCardRequest::hasRow() const {
    return mContainerFX && !mContainerFX->isDisposed();
}

Ref<FXElement> AbstractVCardRequest::find(std::string_view name) const {
    return hasRow() ? mContainerFX->searchElementByName(name) : nullptr;
}

void AbstractVCardRequest::setVisible(std::string_view name, bool visible) const {
    if (const Ref<FXElement> element = find(name))
        element->setVisible(visible);
}

void AbstractVCardRequest::setText(std::string_view name, std::string_view literalText) const {
    if (const Ref<FXElement> element = find(name))
        element->setLiteralText(literalText);
}

void AbstractVCardRequest::setImage(std::string_view name, std::string_view image) const {
    if (const Ref<FXElement> element = find(name))
        element->setImage(image);
}

void AbstractVCardRequest::setX(std::string_view name, double x) const {
    if (const Ref<FXElement> element = find(name))
        element->setX(x);
}

bool AbstractVCardRequest::showTexture(const Ref<FXElement>& element, const Ref<Texture>& texture) {
    const Ref<FXImage> image = element.as<FXImage>();
    // Checked here as well, because this static helper takes its element directly and does not
    // pass through hasRow.
    if (!image || image->isDisposed() || !texture)
        return false;
    image->setImage(make<Image>(texture));
    return true;
}

void AbstractVCardRequest::dispose() {
    // Releases the row without disposing it. From then on find returns null and late writes do
    // nothing.
    mContainerFX = nullptr;
    RootObject::dispose();
}
