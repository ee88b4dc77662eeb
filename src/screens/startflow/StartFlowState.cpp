/*
 * Keeps one record for each account key in a local store, with the step reached under each world's
 * id and the last world under a name of its own. Nothing is cached: a write reads the record,
 * changes one field and puts it back.
 */
#include "screens/startflow/StartFlowState.h"

#include "platform/io/LocalStore.h"
#include "system/lumerd/LumerdGameWorld.h"

namespace {

constexpr const char* RECENT_WORLD = "recent";

Ref<LocalStore> setupStore() {
    return LocalStore::open("StartFlowState");
}

} // namespace

StartFlowState::StartFlowState(std::string accountKey) : mAccountKey(std::move(accountKey)) {
    // The record starts with `false` as its recent world, which `getRecentWorldId` turns into no
    // value.
    if (!setupStore()->get(mAccountKey).isRecord())
        setupStore()->set(mAccountKey, Value::record({{RECENT_WORLD, false}}));
}

int StartFlowState::getStateFor(const LumerdGameWorld& world) const {
    // A missing field and a stored 0 both test as false and give -1; 1 to 3 come back as stored.
    const Value step = read(world.getId());
    return step ? step.toInt() : STATE_UNKOWN;
}

void StartFlowState::setStateFor(const LumerdGameWorld& world, Step step) {
    write(world.getId(), step);
}

std::optional<std::string> StartFlowState::getRecentWorldId() const {
    const Value id = read(RECENT_WORLD);
    return id ? std::optional(id.toString()) : std::nullopt;
}

void StartFlowState::setRecentWorldId(const std::string& id) {
    write(RECENT_WORLD, id);
}

Value StartFlowState::read(const std::string& field) const {
    return setupStore()->get(mAccountKey)[field];
}

void StartFlowState::write(const std::string& field, const Value& value) {
    setupStore()->set(mAccountKey, setupStore()->get(mAccountKey).set(field, value));
}
