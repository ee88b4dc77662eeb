/*
 * Keeps the registered managers in two containers that must change together: a list in the order
 * of registration and a map by key. Look-ups read the map, while teardown walks the list from its
 * end, so that a manager goes before those registered earlier, which it may use. The two sound
 * objects register themselves on first request.
 */
#include "manager/core/AbstractCore.h"

#include "base/Log.h"
#include "manager/interfaces/IGameHud.h"
#include "manager/interfaces/INotifier.h"
#include "manager/sound/SoundManager.h"
#include "manager/sound/ZarventhalSoundSystem.h"
#include "system/lang/Locale.h"

#include <algorithm>
#include <stdexcept>

// A null element and a taken key are both ignored, and the list grows only when the map took the
// key. Both hold the key as a view, so its text must outlive the entry.
void AbstractCore::store(std::string_view type, const ObjectRef& element) {
    if (element && mCtrlIndex.emplace(type, element).second)
        mCtrlDic.push_back({type, element});
}

ObjectRef AbstractCore::find(std::string_view type) const {
    const auto found = mCtrlIndex.find(type);
    return found == mCtrlIndex.end() ? ObjectRef() : found->second;
}

Ref<SoundManager> AbstractCore::soundManager() {
    if (!getCtrl(CtrlTypes::SOUND_MANAGER))
        registerCtrl(CtrlTypes::SOUND_MANAGER, make<SoundManager>());
    return getCtrl(CtrlTypes::SOUND_MANAGER);
}

IGameHud* AbstractCore::hud() const {
    // The cast also gives null when the registered object does not implement the interface.
    return dynamic_cast<IGameHud*>(find(CtrlTypes::GAME_OVERLAY.name).object());
}

IGameHud& AbstractCore::requireHud() const {
    if (IGameHud* const shown = hud())
        return *shown;
    throw std::logic_error("no HUD");
}

INotifier* AbstractCore::notifier() const {
    return dynamic_cast<INotifier*>(find(CtrlTypes::SMS_WIDGET.name).object());
}

void AbstractCore::notify(int type, const ValueList& stringData) const {
    if (INotifier* const notices = notifier())
        notices->addSMS(type, stringData);
}

Ref<ZarventhalSoundSystem> AbstractCore::zarventhalSoundSystem() {
    // The argument registers the sound manager first if need be, so it stands earlier in the list
    // and outlives the system built on it in a teardown.
    if (!getCtrl(CtrlTypes::ZARVENTHAL_SOUND_CTRL))
        registerCtrl(CtrlTypes::ZARVENTHAL_SOUND_CTRL, make<ZarventhalSoundSystem>(soundManager()));
    return getCtrl(CtrlTypes::ZARVENTHAL_SOUND_CTRL);
}

void AbstractCore::disposeCtrl(std::string_view type) {
    // The local reference keeps the object while it is disposed, even if its entry goes meanwhile.
    // One that was already disposed elsewhere only loses its key.
    if (const ObjectRef ctrl = find(type); ctrl && !ctrl.object()->isDisposed())
        ctrl.object()->dispose();
    forgetCtrl(type);
}

void AbstractCore::forgetCtrl(std::string_view type) {
    std::erase_if(mCtrlDic, [&](const Entry& entry) { return entry.type == type; });
    mCtrlIndex.erase(type);
}

void AbstractCore::disposeCtrls(std::string_view keptType) {
    // Looked for anew each time, as disposing one may make another, such as the sound manager.
    const auto goes = [&](const Entry& entry) { return entry.type != keptType; };
    for (;;) {
        const auto newest = std::find_if(mCtrlDic.rbegin(), mCtrlDic.rend(), goes);
        if (newest == mCtrlDic.rend())
            return;
        // One that fails as it goes, such as a screen of the HUD, costs itself and not the process: the rest still go.
        const std::string type(newest->type);
        try {
            disposeCtrl(type);
        } catch (const std::exception& error) {
            logError("{} cannot be disposed: {}", type, error.what());
            // Without this the failed entry would be found as the newest again, and the loop would
            // not end.
            forgetCtrl(type);
        }
    }
}

std::string AbstractCore::getErrorMessage(int errorCode) {
    // Code 28 looks up "IDS_ERROR_CODE_28". Where the locale has no such text the id itself is
    // returned, so the number stays readable.
    const std::string id = errorCode == 0 ? "IDS_ERROR_CODE_NONE" : "IDS_ERROR_CODE_" + std::to_string(errorCode);
    return Locale::exists(id) ? Locale::translate(id) : id;
}

void AbstractCore::dispose() {
    disposeCtrls();
    BasicSingleton::dispose();
}
