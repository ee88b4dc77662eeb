#pragma once

#include "platform/display/BlockPool.h"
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

    /// A screen makes its elements by the thousand and frees them together, so their memory is pooled.
    static void* operator new(size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { BlockPool::release(memory, size); }

    explicit FXPropertyContainer(const Ref<FXLibrary>& library);
    ~FXPropertyContainer() override;

    /// The kind: the tag in layouts and the key by which screens route clicks. Each class also has it as `TYPE`.
    virtual std::string_view getType() const = 0;

    Value getProperty(PropertyKey key, bool useDefault = true) const;
    /// `getProperty` without the copy: null when nothing holds a value, and valid until properties next change.
    const Value* findProperty(PropertyKey key, bool useDefault = true) const {
        // Most look-ups are of a key that the element leaves to its template, which has kept it: that path makes no
        // call, and is written here so that the typed forms below make none either.
        if (const ResolvedValues::Slot* slot = keptByTemplate(key))
            return useDefault ? slot->withDefault : slot->own;
        return findPropertyAnew(key, useDefault);
    }
    /// The value as it would be in the named state.
    Value getPropertyByState(PropertyKey key, std::string_view state = "normal", bool useDefault = true) const;
    /// Stores only; see `FXElement::setPropertyAndInvalidate`.
    void setProperty(PropertyKey key, Value value) {
        noteLentChange();
        mIsOwnNameKnown = false;
        mProperties.set(key, std::move(value));
    }
    void deleteProperty(PropertyKey key) {
        noteLentChange();
        mIsOwnNameKnown = false;
        mProperties.erase(key);
    }
    /// Whether there is an own value; states, templates and defaults do not count.
    bool hasProperty(PropertyKey key) const { return mProperties.find(key) != nullptr; }
    const PropertyMap& getProperties() const { return mProperties; }

    /// The value when it is a number, else 0.
    double numberProperty(PropertyKey key) const {
        const Value* value = findProperty(key);
        return value && value->isNumber() ? value->toNumber() : 0;
    }
    /// True only for the boolean true.
    bool flagProperty(PropertyKey key) const {
        const Value* value = findProperty(key);
        return value && value->isBool() && value->toBool();
    }
    bool truthyProperty(PropertyKey key) const {
        const Value* value = findProperty(key);
        return value && value->toBool();
    }
    /// The value when it is a text, else empty. Valid until properties next change.
    std::string_view textProperty(PropertyKey key) const {
        const Value* value = findProperty(key);
        return value ? value->textView() : std::string_view();
    }

    std::string name() const { return std::string(nameView()); }
    /// The looked-up "name" as it is held, whatever its kind; null for none. Quick for an own name, as `nameView`.
    /// Valid until properties next change.
    const Value* findName() const {
        if (!mActiveState) {
            noteOwnName();
            if (mOwnName)
                return mOwnName;
        }
        return findProperty(PROPERTY_NAME);
    }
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
    /// `textProperty(PROPERTY_NAME)`, quick for the own name that nearly every element has while no state is active:
    /// a search by name asks each element that it passes for its name. Where the own name lies in the map is kept
    /// until the map next changes.
    std::string_view ownFirstName() const {
        if (!mActiveState) {
            noteOwnName();
            if (mOwnName)
                return mOwnName->textView();
        }
        return textProperty(PROPERTY_NAME);
    }
    /// Whether a container without a template may find a value for the key: in its active state, among its own values
    /// or in the defaults, which is all that it looks at then.
    bool mayFindWithoutTemplate(PropertyKey key) const;
    bool hasTemplate() const { return static_cast<bool>(mTemplate); }
    /// What the active state holds itself; null without one.
    const PropertyMap* activeStateValues() const;
    /// The template, unless it is disposed. Always an element.
    const FXPropertyContainer* liveTemplateContainer() const { return liveTemplate(); }
    /// Moves whenever what a template's chain resolves a key to may have changed.
    static uint64_t lentRevision() { return sLentRevision; }

    bool mInvalid = true;
    bool mPositionInvalid = true;

private:
    /// What keys resolved to along a template's chain. A template is asked for a few dozen keys at most, so the table
    /// only grows.
    struct ResolvedValues {
        struct Slot {
            uint64_t hash = 0; ///< 0 for an empty slot
            /// What the chain itself holds, and what a look-up that may end in the defaults gives; either may be null.
            const Value* own = nullptr;
            const Value* withDefault = nullptr;
        };

        size_t firstSlotOf(uint64_t hash) const { return size_t((hash * 0x9E3779B97F4A7C15) >> 32) & mask; }
        /// The slot that holds the key, or the empty one where it goes.
        Slot& slotFor(uint64_t hash);
        /// Makes room for one more key, keeping the table at most half full.
        void reserveOne();

        uint64_t revision = 0;
        size_t used = 0;
        std::vector<Slot> slots = std::vector<Slot>(64);
        size_t mask = 63;
    };

    /// The template, unless it is disposed.
    const FXPropertyContainer* liveTemplate() const {
        const auto* source = static_cast<const FXPropertyContainer*>(mTemplate.object());
        return source && source->isValid() ? source : nullptr;
    }
    /// Where the template has kept the key, when neither the active state nor the own values hold it.
    const ResolvedValues::Slot* keptByTemplate(PropertyKey key) const {
        if (mActiveState || mProperties.mightHold(key))
            return nullptr;
        const FXPropertyContainer* source = liveTemplate();
        const ResolvedValues* resolved = source ? source->mResolved.get() : nullptr;
        if (!resolved || resolved->revision != sLentRevision)
            return nullptr;
        const ResolvedValues::Slot& slot = resolved->slots[resolved->firstSlotOf(key.hash())];
        return slot.hash == key.hash() ? &slot : nullptr;
    }
    void noteOwnName() const {
        if (!mIsOwnNameKnown) {
            mOwnName = mProperties.find(PROPERTY_NAME);
            mIsOwnNameKnown = true;
        }
    }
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
    /// The own name's entry in `mProperties`, or null for none, while `mIsOwnNameKnown`.
    mutable const Value* mOwnName = nullptr;
    mutable bool mIsOwnNameKnown = false;
    Ref<FXState> mActiveState;
    Ref<FXElement> mTemplate;
    WeakObjectRef mLibrary;
    std::string mStateName = FXLayout::STATE_NORMAL;
    std::vector<Ref<FXState>> mStates;
    mutable std::unique_ptr<ResolvedValues> mResolved;
};
