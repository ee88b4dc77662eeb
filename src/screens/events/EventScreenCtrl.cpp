#include "screens/events/EventScreenCtrl.h"

#include "manager/core/Core.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/LibraryManager.h"

#include <algorithm>

void EventScreenCtrl::openScreen(const std::string& screenClass, const std::string& library, Create create) {
    mScreenClass = screenClass;
    mCreate = std::move(create);
    mLibraries[screenClass] = library;
    const auto libraries = LibraryManager::getInstance();
    if (libraries->getLibrary(library))
        return build();
    registerEventListener(libraries, LibraryManager::LAST_LIBRARY_LOADED, {this, &EventScreenCtrl::build});
    libraries->loadLibrary(library);
}

void EventScreenCtrl::build() {
    releaseEventListener(LibraryManager::getInstance(), LibraryManager::LAST_LIBRARY_LOADED,
                         {this, &EventScreenCtrl::build});
    const auto hud = core()->gameOverlay();
    if (!mCreate || !hud)
        return;
    mActiveScreen = mCreate();
    hud->addScreen(mActiveScreen);
    registerEventListener(mActiveScreen, FXScreen::SCREEN_DISPOSED, {this, &EventScreenCtrl::onScreenDisposed});
}

void EventScreenCtrl::onScreenDisposed() {
    const std::string library = mLibraries[mScreenClass];
    const bool shared = std::ranges::any_of(
        mLibraries, [&](const auto& entry) { return entry.first != mScreenClass && entry.second == library; });
    if (shared || library.empty())
        return;
    LibraryManager::getInstance()->unloadLibrary(library);
    mLibraries[mScreenClass].clear();
}

void EventScreenCtrl::dispose() {
    mActiveScreen = nullptr;
    mCreate = nullptr;
    RootObject::dispose();
}
