/*
 * Gives the interfaces for dialogs, loading screen, map cover and tutorial their concrete
 * providers, so callers of those interfaces need not include the screen classes.
 */
#include "shell/Seams.h"

#include "manager/interfaces/IDialogs.h"
#include "manager/interfaces/ILoadingScreen.h"
#include "manager/interfaces/IMapCover.h"
#include "screens/base/Popup.h"
#include "screens/overlay/GameLoadingScreen.h"
#include "screens/startflow/ITutorialRunner.h"
#include "tutorial/manager/TutorialCore.h"

void installSeams() {
    IDialogs::install(Popup::host());
    ILoadingScreen::install(GameLoadingScreen::host());
    IMapCover::install(Screen::mapCover());
    ITutorialRunner::install(TutorialCore::runner());
}
