#pragma once

#include "system/basic/RootObject.h"

class Layer2D;
class NetConnectionCheck;
class StartFlowPreloader;
class StartFlowState;

/// Everything before the game runs, as the launcher, the game, the tutorial and the start screens see it.
/// It lives as long as the application: a restart boots it again.
class IStartFlowCtrl : public RootObject {
public:
    /// The first boot. `removeSplash` runs once the GPU is ready, `loadGame` at every hand-over.
    virtual void init(const Callback<>& removeSplash, const Callback<>& loadGame) = 0;
    /// Boots again after `createFXUI`. Unless the player has logged out, `onSitterMode` takes the place of the screens.
    virtual void initRestart(const Callback<>& onSitterMode, bool isLogout = false) = 0;
    /// Loads the language ("" asks the device), then opens the language selection or the menu.
    virtual void changeLang(const std::string& language = {}) = 0;

    /// Signs in at the lobby. With `isSocial` that has happened already, and only the next screen is opened.
    virtual void login(const std::string& email, const std::string& password, bool isSocial = false) = 0;
    virtual void instantLogin(const std::string& token) = 0;
    virtual void signInWithGoogle() = 0;
    virtual void signInWithFacebook() = 0;
    /// The callback gets the new guest account's token.
    virtual void createInstantAccount(const Callback<const std::string&>& onCreated) = 0;

    /// Has the lobby make the account's avatar on the selected world, then logs in there.
    virtual void joinGameWorld() = 0;
    /// Logs in to the selected world, and leads to the next new-player step or into the game.
    virtual void loginToGameWorld(bool isNewAvatar = false, const std::string& playerName = {}) = 0;
    virtual void onSetUsernameSuccess() = 0;
    virtual void onCreateAvatarSucces() = 0;
    virtual void loadGame() = 0;

    virtual void startTutorial() = 0;
    // The tutorial calls one of these once it has closed.
    virtual void onTutorialClosed() = 0;
    virtual void returnToMainMenu() = 0;

    // Each replaces the held screen of its kind by a new one on top of the UI.
    virtual void createStartFlowMenu() = 0;
    virtual void createStartFlowWorldSelection() = 0;
    virtual void createStartFlowBG() = 0;
    virtual bool hasStartFlowBG() const = 0;
    /// Puts the choice of a player's name on top of the UI, as for an account that has no player yet.
    virtual void showNameSelection() = 0;
    virtual void createStartFlowSignIn() = 0;
    virtual void createStartFlowRegister() = 0;
    virtual void disposePreloader() = 0;
    virtual void disposeBG() = 0;
    // For the two screens' own `dispose`.
    virtual void disposeStartFlowSign() = 0;
    virtual void disposeStartFlowRegister() = 0;
    /// Drops the screens, the watcher and the setup state before a hand-over. Unlike `dispose`, it can boot again.
    virtual void disposeScreens() = 0;

    /// Makes the layer of the UI. Its root is there on a later turn.
    virtual void createFXUI() = 0;
    virtual void disposeFXUI() = 0;
    virtual Ref<Layer2D> fxUI() const = 0;

    /// The reachability watcher, made on first use.
    virtual Ref<NetConnectionCheck> netConnection() = 0;
    virtual void clearNetConnection() = 0;
    /// Gives the rating prompt its texts in the current language.
    virtual void setApplicationRaterLabels() = 0;

    virtual const std::string& appUrl() const = 0;
    virtual void setAppUrl(const std::string& url) = 0;
    virtual const std::string& mapName() const = 0;
    virtual void setMapName(const std::string& name) = 0;
    virtual const std::string& userID() const = 0;
    virtual void setUserID(const std::string& id) = 0;
    /// The setup state of the signed-in account; null before a sign-in and after the hand-over.
    virtual Ref<StartFlowState> state() const = 0;
    virtual void setState(const Ref<StartFlowState>& state) = 0;
    /// Whether the player plays without an account.
    virtual bool instantAccount() const = 0;
    virtual void setInstantAccount(bool isGuest) = 0;
    virtual bool playedTutorial() const = 0;
    virtual void setPlayedTutorial(bool played) = 0;

    /// The language that the player chose at the first launch; empty before.
    virtual std::string storedLanguage() const = 0;
    virtual const std::string& scenarioType() const = 0;
    virtual std::string sharedType() const = 0;
    /// Who is signed in: an e-mail address, or the user id of a social sign-in, which is never a valid address.
    virtual const std::string& userEMail() const = 0;
    /// True from the first hand-over on.
    virtual bool gameLoaded() const = 0;
    virtual bool isNewAvatar() const = 0;
    virtual Ref<StartFlowPreloader> preloader() const = 0;
};
