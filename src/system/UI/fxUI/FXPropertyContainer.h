#pragma once

#include "system/UI/fxUI/FXLayout.h"
#include "system/UI/fxUI/PropertyMap.h"
#include "system/basic/RootObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FXElement;
class FXLibrary;
class FXState;
class XmlNode;

/// A bag of loosely typed values, filled from a layout tag and by code. A value is looked up each time it is read:
/// in the active state, among the own values, along the template chain and last in the UI's defaults.
/// What a template's chain resolves a key to is kept by the template, until any template, state or default changes.
class FXPropertyContainer : public RootObject {
public:
    static constexpr const char* DISPOSE_EVENT = "disposeEvent";
    static constexpr PropertyKey PROPERTY_NAME = "name";
    static constexpr PropertyKey PROPERTY_TEMPLATE = "template";
    static constexpr PropertyKey PROPERTY_TEMPORARY = "temporary";

    explicit FXPropertyContainer(const Ref<FXLibrary>& library);
    ~FXPropertyContainer() override;

    /// The kind: the tag in layouts and the key by which screens route clicks. Each class also has it as `TYPE`.
    virtual std::string_view getType() const = 0;

    Value getProperty(PropertyKey key, bool useDefault = true) const;
    /// `getProperty` without the copy: null when nothing holds a value, and valid until properties next change.
    const Value* findProperty(PropertyKey key, bool useDefault = true) const;
    /// The value as it would be in the named state.
    Value getPropertyByState(PropertyKey key, std::string_view state = "normal", bool useDefault = true) const;
    /// Stores only; see `FXElement::setPropertyAndInvalidate`.
    void setProperty(PropertyKey key, Value value) {
        noteLentChange();
        mProperties.set(key, std::move(value));
    }
    void deleteProperty(PropertyKey key) {
        noteLentChange();
        mProperties.erase(key);
    }
    /// Whether there is an own value; states, templates and defaults do not count.
    bool hasProperty(PropertyKey key) const { return mProperties.find(key) != nullptr; }
    const PropertyMap& getProperties() const { return mProperties; }

    /// The value when it is a number, else 0.
    double numberProperty(PropertyKey key) const;
    /// True only for the boolean true.
    bool flagProperty(PropertyKey key) const;
    bool truthyProperty(PropertyKey key) const;
    /// The value when it is a text, else empty. Valid until properties next change.
    std::string_view textProperty(PropertyKey key) const;

    std::string name() const { return std::string(nameView()); }
    bool hasName(std::string_view name) const { return nameView() == name; }
    virtual void setName(std::string_view name);

    const std::string& state() const { return mStateName; }
    virtual void setState(std::string_view name);
    /// The first own state of that name, else the template chain's.
    Ref<FXState> getState(std::string_view name) const;
    bool hasState(std::string_view name) const;
    void addState(Ref<FXState> state);

    Ref<FXElement> appliedTemplate() const { return mTemplate; }
    virtual void setTemplate(const Ref<FXElement>& source);
    std::string getTemplateName() const;
    bool isTemplate() const { return mIsTemplate; }
    void setIsTemplate(bool isTemplate) { mIsTemplate = isTemplate; }

    Ref<FXLibrary> getLibrary() const;
    void setLibrary(const Ref<FXLibrary>& library) { mLibrary = WeakObjectRef(library.object()); }

    virtual void invalidate() { mInvalid = true; }
    virtual void invalidatePosition() { mPositionInvalid = true; }

    virtual void readXML(const XmlNode& tag);
    /// Appends this container as a tag, unless a template made it.
    void writeXML(std::string& xml) const;

    bool isValid() const { return !isDisposed(); }
    void dispose() override;

    /// To be called whenever the UI's defaults change: what templates resolved may have been one of them.
    static void forgetResolvedValues() { ++sLentRevision; }

protected:
    /// Called by `readXML` once all attributes are stored.
    virtual void onPropertiesReady() {}
    virtual void writeChildrenXML(std::string& xml) const;
    virtual std::string_view nameView() const { return textProperty(PROPERTY_NAME); }
    bool hasTemplate() const { return static_cast<bool>(mTemplate); }

    bool mInvalid = true;
    bool mPositionInvalid = true;

private:
    struct ResolvedValues;

    /// The template, unless it is disposed.
    const FXPropertyContainer* liveTemplate() const;
    /// `findProperty` for every case but a value that the template has kept.
    const Value* findPropertyAnew(PropertyKey key, bool useDefault) const;
    FXState* findState(std::string_view name) const;
    /// The look-up from this container on, as a template, when the key is not where it was kept: kept for next time.
    const Value* resolveAsTemplate(PropertyKey key, bool useDefault) const;
    /// The look-up from this container on, walking the chain each time and leaving the defaults out.
    const Value* findAlongChain(PropertyKey key) const;
    /// Others take values from this container, so what it holds must not change unseen.
    void lendValues();
    void noteLentChange() {
        if (mLendsValues)
            ++sLentRevision;
    }

    /// Counts the changes to whatever a template's kept values may come from.
    static inline uint64_t sLentRevision = 0;

    bool mIsTemplate = false;
    bool mLendsValues = false;
    bool mIsAnnouncingDisposal = false;
    PropertyMap mProperties;
    Ref<FXState> mActiveState;
    Ref<FXElement> mTemplate;
    WeakObjectRef mLibrary;
    std::string mStateName = FXLayout::STATE_NORMAL;
    std::vector<Ref<FXState>> mStates;
    mutable std::unique_ptr<ResolvedValues> mResolved;
};
