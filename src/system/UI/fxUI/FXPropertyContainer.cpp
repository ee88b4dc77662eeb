/*
 * Keeps the values, states and template link of a UI container, and carries out the look-ups that
 * the inline path in the header cannot answer. A container with a template hands the key to it,
 * and the template stores the result in its own table, as pointers into the property maps along
 * its chain and the defaults. One static revision number guards these tables: containers that lend
 * values raise it before they change, and a table with an older number is emptied before reuse.
 * States are found by name along the same chain, nearest container first.
 */
#include "system/UI/fxUI/FXPropertyContainer.h"

#include "base/Text.h"
#include "base/Xml.h"
#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/UI/fxUI/FXState.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/FXUtils.h"
#include "system/UI/fxUI/PropertyDefaults.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

// Probes onward from the key's first slot and wraps at the end, from 63 to 0 in a table of 64. The
// loop has no other exit, so at least one slot must be empty; reserveOne sees to that.
FXPropertyContainer::ResolvedValues::Slot& FXPropertyContainer::ResolvedValues::slotFor(uint64_t hash) {
    for (size_t index = firstSlotOf(hash);; index = (index + 1) & mask)
        if (Slot& slot = slots[index]; slot.hash == hash || slot.hash == 0)
            return slot;
}

void FXPropertyContainer::ResolvedValues::reserveOne() {
    // With 64 slots, used = 31 still passes, as 2 * 32 = 64, while used = 32 gives 66 and doubles
    // the table to 128.
    if (2 * (used + 1) <= slots.size())
        return;
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(2 * slots.size()));
    // slotFor wraps with the mask, so it has to match the new size before the old slots are put
    // back.
    mask = slots.size() - 1;
    for (const Slot& slot : old)
        if (slot.hash != 0)
            slotFor(slot.hash) = slot;
}

FXPropertyContainer::FXPropertyContainer(const Ref<FXLibrary>& library) : mLibrary(library.object()) {}

FXPropertyContainer::~FXPropertyContainer() = default;

const Value* FXPropertyContainer::findPropertyAnew(PropertyKey key, bool useDefault) const {
    if (mActiveState)
        if (const Value* value = mActiveState.get()->mProperties.find(key))
            return value;
    if (const Value* value = mProperties.find(key))
        return value;
    const FXPropertyContainer* source = liveTemplate();
    if (!source) {
        static const PropertyMap& defaults = propertyDefaults();
        return useDefault ? defaults.find(key) : nullptr;
    }
    // Each instance of a template asks it for the same keys, whose values mostly lie further up the chain or in the
    // defaults; the walk is made once per key until anything along any chain changes.
    if (const ResolvedValues* resolved = source->mResolved.get(); resolved && resolved->revision == sLentRevision)
        if (const ResolvedValues::Slot& slot = resolved->slots[resolved->firstSlotOf(key.hash())];
            slot.hash == key.hash())
            return useDefault ? slot.withDefault : slot.own;
    // Only the first slot was tried above. A key displaced by a collision, a stale table or a
    // missing one ends up here, where the probing goes on and gaps are filled.
    return source->resolveAsTemplate(key, useDefault);
}

const Value* FXPropertyContainer::resolveAsTemplate(PropertyKey key, bool useDefault) const {
    if (!mResolved)
        mResolved = std::make_unique<ResolvedValues>();
    ResolvedValues& resolved = *mResolved;
    // The stored pointers lead into maps that may have changed since, so they are dropped unread.
    // The table keeps its size.
    if (resolved.revision != sLentRevision) {
        std::ranges::fill(resolved.slots, ResolvedValues::Slot());
        resolved.used = 0;
        resolved.revision = sLentRevision;
    }
    ResolvedValues::Slot* slot = &resolved.slotFor(key.hash());
    if (slot->hash == 0) {
        static const PropertyMap& defaults = propertyDefaults();
        // This may reallocate the table, which leaves the slot pointer dangling, so the slot is
        // looked up again afterwards.
        resolved.reserveOne();
        slot = &resolved.slotFor(key.hash());
        // The hash is stored even when both results are null, so a key that nobody holds is also
        // walked for only once per revision. Both results are filled in together, so a later call
        // with the other useDefault needs no second walk.
        slot->hash = key.hash();
        slot->own = findAlongChain(key);
        slot->withDefault = slot->own ? slot->own : defaults.find(key);
        ++resolved.used;
    }
    return useDefault ? slot->withDefault : slot->own;
}

// For a template B based on A, the order is B's active state, B's values, A's active state, A's
// values. A disposed link ends the walk, together with all that lies beyond it.
const Value* FXPropertyContainer::findAlongChain(PropertyKey key) const {
    for (const FXPropertyContainer* node = this; node; node = node->liveTemplate()) {
        if (node->mActiveState)
            if (const Value* value = node->mActiveState.get()->mProperties.find(key))
                return value;
        if (const Value* value = node->mProperties.find(key))
            return value;
    }
    return nullptr;
}

bool FXPropertyContainer::mayFindWithoutTemplate(PropertyKey key) const {
    // The defaults share their buckets widely, so they are asked for the key itself.
    static const PropertyMap& defaults = propertyDefaults();
    return mProperties.mightHold(key) || (mActiveState && mActiveState.get()->mProperties.mightHold(key)) ||
           defaults.find(key);
}

const PropertyMap* FXPropertyContainer::activeStateValues() const {
    return mActiveState ? &mActiveState.get()->mProperties : nullptr;
}

Value FXPropertyContainer::getProperty(PropertyKey key, bool useDefault) const {
    const Value* value = findProperty(key, useDefault);
    return value ? *value : Value();
}

// findState itself searches up the chain from each node, so a state that only the template defines
// outranks the container's own value, just as it does once setState has entered it. The chain is
// walked on every call; kept values are not used.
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

void FXPropertyContainer::setName(std::string_view name) {
    setProperty(PROPERTY_NAME, name);
}

// A name that no state bears leaves the container without an active state, but it is remembered,
// so that setTemplate can enter the state later.
void FXPropertyContainer::setState(std::string_view name) {
    if (name == mStateName)
        return;
    noteLentChange();
    mActiveState = findState(name);
    mStateName = name;
    invalidate();
}

// Lending is never switched off again. States that are added later get the flag from addState.
void FXPropertyContainer::lendValues() {
    if (std::exchange(mLendsValues, true))
        return;
    // The active state's values are found along the chain too.
    for (const Ref<FXState>& state : mStates)
        state->lendValues();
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
    noteLentChange();
    if (mLendsValues)
        state->lendValues();
    mStates.push_back(std::move(state));
}

// The source must not be null. Its name is copied into the "template" value, or an empty Value
// when it has none.
void FXPropertyContainer::setTemplate(const Ref<FXElement>& source) {
    const Value* name = source->findName();
    setProperty(PROPERTY_TEMPLATE, name ? *name : Value());
    noteLentChange();
    // Every template on a chain has been the source of such a call, so all of them lend and report
    // their changes.
    static_cast<FXPropertyContainer&>(*source).lendValues();
    mTemplate = source;
    // A state that was entered before the template was there would otherwise have no look.
    if (!mActiveState && mStateName != std::string_view(FXLayout::STATE_NORMAL))
        mActiveState = findState(mStateName);
}

std::string FXPropertyContainer::getTemplateName() const {
    return getProperty(PROPERTY_TEMPLATE).toString();
}

Ref<FXLibrary> FXPropertyContainer::getLibrary() const {
    return static_cast<FXLibrary*>(mLibrary.object());
}

// Takes the values that FXUI has kept for this tag, if there are any, and otherwise parses each
// attribute. Either way onPropertiesReady runs once, after the last value is stored.
void FXPropertyContainer::readXML(const XmlNode& tag) {
    if (const FXUI::Attributes* kept = FXUI::keptAttributes(tag)) {
        for (const auto& [key, value] : *kept)
            setProperty(key, value);
    } else {
        for (const XmlAttribute& attribute : tag.attributes())
            setProperty(attribute.name, FXUtils::parseValue(attribute.value));
    }
    onPropertiesReady();
}

// flagProperty also looks along the template chain, so an inherited "temporary" suppresses the tag
// and its children too. Only own values are written, not those from a template or the defaults.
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
    // The flag stops a listener of DISPOSE_EVENT that calls dispose again. Listeners still find
    // the properties, template and states in place.
    if (isDisposed() || std::exchange(mIsAnnouncingDisposal, true))
        return;
    if (hasEventListener(DISPOSE_EVENT))
        dispatchEvent(DISPOSE_EVENT);
    RootObject::dispose();
    // Tables of other containers may point into mProperties, and so may mOwnName; both must be
    // invalidated before the map is cleared.
    noteLentChange();
    mIsOwnNameKnown = false;
    mProperties.clear();
    mTemplate = nullptr;
    mLibrary = {};
    mStateName.clear();
    mActiveState = nullptr;
    // The member is emptied first, so code that runs during a state's disposal finds no states
    // here.
    for (const Ref<FXState>& state : std::exchange(mStates, {}))
        state->dispose();
}
