#pragma once

#include "manager/interfaces/IStartFlowCtrl.h"
#include "screens/startflow/StartFlowState.h"

class FXElement;
class LocalStore;

/// What the start screens share.
namespace StartFlow {

// Fields of the store "localData".
inline constexpr const char* LANGUAGE = "language";
inline constexpr const char* MAIL = "mail";
inline constexpr const char* INSTANT_LOGIN = "instantLogin";
// Items of the secure store.
inline constexpr const char* SAVED_PASSWORD = "savePw";
inline constexpr const char* GUEST_TOKEN = "instantAuthToken";

inline constexpr const char* MAP_LIBRARY = "shared/LibraryMap.xml";

Ref<IStartFlowCtrl> ctrl();
Ref<LocalStore> localData();
/// Empty before the player has chosen one.
std::string storedLanguage();
std::string deviceId();

/// Gives the controller the setup state of that account.
void useStateOf(const std::string& accountKey);
/// The controller's setup state, made for the signed-in identity if there is none.
Ref<StartFlowState> state();
/// Records the next new-player step of the selected world.
void setStep(StartFlowState::Step step);

/// Adds an element on top of the UI.
void show(const Ref<FXElement>& element);

/// Draws a start-flow screen at the start flow's size also while the game's larger design size holds, as during the
/// tutorial, so that one dialog has one size wherever it opens.
void keepStartDesignSize(FXElement& screen);
/// How much larger than the root's design pixels a start-flow screen draws now: 1 at the start flow's own size and
/// in portrait.
double startDesignScale(int rootDesignWidth, bool portrait);
/// Takes everything off the UI.
void clearUI();
/// What the player has typed into that input; never its prompt.
std::string typedText(const FXElement& screen, std::string_view inputName);
/// Tells the player why the lobby has refused, or that it cannot be reached.
void showLobbyFault(int code, const std::string& text, const Callback<>& onClosed = {});

/// Makes a guest account, signs in with it and closes the tutorial, which ends `screen` too.
void signUpAsGuest(const Ref<FXElement>& screen);
/// Ends `screen` and the tutorial under it, and goes on with that operation of the controller.
void closeTutorial(const Ref<FXElement>& screen, void (IStartFlowCtrl::*onClosed)());

} // namespace StartFlow
