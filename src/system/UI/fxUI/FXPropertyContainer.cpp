#include "system/UI/fxUI/FXPropertyContainer.h"

#include "base/Text.h"
#include "base/Xml.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/FXState.h"
#include "system/UI/fxUI/FXUtils.h"
#include "system/UI/fxUI/PropertyDefaults.h"

#include <fmt/core.h>

FXPropertyContainer::FXPropertyContainer(const Ref<FXLibrary>& library) : mLibrary(library.object()) {}

const FXPropertyContainer* FXPropertyContainer::liveTemplate() const {
    const FXPropertyContainer* source = mTemplate.get();
    return source && source->isValid() ? source : nullptr;
}

const Value* FXPropertyContainer::findProperty(PropertyKey key, bool useDefault) const {
    for (const FXPropertyContainer* node = this; node; node = node->liveTemplate()) {
        if (node->mActiveState)
            if (const Value* value = node->mActiveState.get()->mProperties.find(key))
                return value;
        if (const Value* value = node->mProperties.find(key))
            return value;
    }
    // Most look-ups end here, so the defaults are not asked for anew each time.
    static const PropertyMap& defaults = propertyDefaults();
    return useDefault ? defaults.find(key) : nullptr;
}

Value FXPropertyContainer::getProperty(PropertyKey key, bool useDefault) const {
    const Value* value = findProperty(key, useDefault);
    return value ? *value : Value();
}

Value FXPropertyContainer::getPropertyByState(PropertyKey key, std::string_view state, bool useDefault) const {
    for (const FXPropertyContainer* node = this; node; node = node->liveTemplate()) {
        if (const FXState* named = node->findState(state))
            if (const Value* value = named->mProperties.find(key))
                return *value;
        if (const Value* value = node->mProperties.find(key))
            return *value;
    }
    const Value* fallback = useDefault ? propertyDefaults().find(key) : nullptr;
    return fallback ? *fallback : Value();
}

double FXPropertyContainer::numberProperty(PropertyKey key) const {
    const Value* value = findProperty(key);
    return value && value->isNumber() ? value->toNumber() : 0;
}

bool FXPropertyContainer::flagProperty(PropertyKey key) const {
    const Value* value = findProperty(key);
    return value && value->isBool() && value->toBool();
}

bool FXPropertyContainer::truthyProperty(PropertyKey key) const {
    const Value* value = findProperty(key);
    return value && value->toBool();
}

std::string_view FXPropertyContainer::textProperty(PropertyKey key) const {
    const Value* value = findProperty(key);
    return value ? value->textView() : std::string_view();
}

void FXPropertyContainer::setName(std::string_view name) {
    setProperty(PROPERTY_NAME, name);
}

void FXPropertyContainer::setState(std::string_view name) {
    if (name == mStateName)
        return;
    mActiveState = findState(name);
    mStateName = name;
    invalidate();
}

FXState* FXPropertyContainer::findState(std::string_view name) const {
    for (const FXPropertyContainer* node = this; node; node = node->liveTemplate())
        for (const Ref<FXState>& state : node->mStates)
            if (state->hasName(name))
                return state.get();
    return nullptr;
}

Ref<FXState> FXPropertyContainer::getState(std::string_view name) const {
    return findState(name);
}

bool FXPropertyContainer::hasState(std::string_view name) const {
    return findState(name) != nullptr;
}

void FXPropertyContainer::addState(Ref<FXState> state) {
    mStates.push_back(std::move(state));
}

void FXPropertyContainer::setTemplate(const Ref<FXElement>& source) {
    setProperty(PROPERTY_TEMPLATE, source->getProperty(PROPERTY_NAME));
    mTemplate = source;
    // A state that was entered before the template was there would otherwise have no look.
    if (!mActiveState && mStateName != FXLayout::STATE_NORMAL)
        mActiveState = findState(mStateName);
}

std::string FXPropertyContainer::getTemplateName() const {
    return getProperty(PROPERTY_TEMPLATE).toString();
}

Ref<FXLibrary> FXPropertyContainer::getLibrary() const {
    return static_cast<FXLibrary*>(mLibrary.object());
}

void FXPropertyContainer::readXML(const XmlNode& tag) {
    for (const XmlAttribute& attribute : tag.attributes())
        setProperty(attribute.name, FXUtils::parseValue(attribute.value));
    onPropertiesReady();
}

void FXPropertyContainer::writeXML(std::string& xml) const {
    if (flagProperty(PROPERTY_TEMPORARY))
        return;
    xml += fmt::format("<{}", getType());
    for (const auto& [key, value] : mProperties)
        xml += fmt::format(" {}=\"{}\"", key.name(), escapeMarkup(FXUtils::writeValueAsString(value)));
    xml += '>';
    writeChildrenXML(xml);
    xml += fmt::format("</{}>", getType());
}

void FXPropertyContainer::writeChildrenXML(std::string& xml) const {
    for (const Ref<FXState>& state : mStates)
        state->writeXML(xml);
}

void FXPropertyContainer::dispose() {
    if (isDisposed() || std::exchange(mIsAnnouncingDisposal, true))
        return;
    if (hasEventListener(DISPOSE_EVENT))
        dispatchEvent(DISPOSE_EVENT);
    RootObject::dispose();
    mProperties.clear();
    mTemplate = nullptr;
    mLibrary = {};
    mStateName.clear();
    mActiveState = nullptr;
    for (const Ref<FXState>& state : std::exchange(mStates, {}))
        state->dispose();
}
