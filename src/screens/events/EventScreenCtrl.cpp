/*
 * Opens a screen in two steps: openScreen() stores how to make it, and build() makes it, at once
 * or when the library has come in. A held screen adds one to its library's count and its disposal
 * takes one off, which decides when the library can go.
 */
#include "screens/events/EventScreenCtrl.h"

#include "manager/core/Core.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/LibraryManager.h"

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
    // The exchange empties mCreate before the stored function runs, so a second build() finds
    // nothing to open.
    mActiveScreen = std::exchange(mCreate, nullptr)();
    // Counted before the screen that it replaces closes, so that a library that both need stays in.
    holdLibrary(mActiveScreen, mLibraries[mScreenClass]);
    hud->addScreen(mActiveScreen);
}

void EventScreenCtrl::holdLibrary(const Ref<FXScreen>& screen, const std::string& library) {
    ++mOpenScreens[library];
    registerEventListener(screen, FXScreen::SCREEN_DISPOSED, {this, [this, library] { onScreenDisposed(library); }});
}

void EventScreenCtrl::onScreenDisposed(const std::string& library) {
    // With two screens open on one library, the first disposal leaves 1 and returns; the second
    // leaves 0 and unloads it.
    if (--mOpenScreens[library] > 0 || library.empty())
        return;
    mOpenScreens.erase(library);
    LibraryManager::getInstance()->unloadLibrary(library);
}

void EventScreenCtrl::dispose() {
    mActiveScreen = nullptr;
    mCreate = nullptr;
    RootObject::dispose();
}
