/*
 * Declares the object that carries a player from the sign-in to a running game. Start screens call
 * it for the next step, and each request gets callbacks into one of the private handlers, which
 * starts the following one. A lobby sign-in ends at the world selection; a world login asks the
 * lobby first and then that world's own server. What the login learns on its way, such as the map,
 * the scenario and the user id, stays in the members behind the getters.
 */
#pragma once

#include "manager/interfaces/IStartFlowCtrl.h"
#include "screens/startflow/SocialSignIn.h"

class Screen;
class Splash;

/// Boots the UI and the language, holds the start screens, signs in at the lobby and logs in to the chosen world.
class StartFlowCtrl final : public IStartFlowCtrl {
public:
    struct WorldMap {
        // Differs from the file name for maps without a scenario of their own: "speed" gives
        // SCENARIO_CLASSIC with "classic.dat".
        std::string scenario;
        std::string fileName;
    };

    StartFlowCtrl();

    /// The first of the candidates if the game offers it, else the default language.
    static std::string chooseLanguage(const std::string& wanted, const std::vector<std::string>& deviceLanguages);
    /// What the lobby's name of a map stands for; nothing when it is no plain file name.
    static std::optional<WorldMap> mapOf(const std::string& lobbyMap);

    void init(const Callback<>& removeSplash, const Callback<>& loadGame) override;
    void initRestart(const Callback<>& onSitterMode, bool isLogout) override;
    void changeLang(const std::string& language) override;

    // With isSocial the lobby has already accepted the player through a provider, so the email and
    // the password are ignored.
    void login(const std::string& email, const std::string& password, bool isSocial) override;
    // Takes the token of a guest account; success is recorded as a guest sign-in, which login
    // never does.
    void instantLogin(const std::string& token) override;
    void signInWithGoogle() override { signInWith(SocialSignIn::Provider::GOOGLE); }
    void signInWithFacebook() override { signInWith(SocialSignIn::Provider::FACEBOOK); }
    void createInstantAccount(const Callback<const std::string&>& onCreated) override;

    void joinGameWorld() override;
    // The flag is kept for isNewAvatar(), while the player name is not used by the login itself.
    void loginToGameWorld(bool isNewAvatar = false, const std::string& playerName = {}) override;
    void onSetUsernameSuccess() override;
    // Logs in again with the default argument, so isNewAvatar() reports false afterwards, even if
    // the login before had set it.
    void onCreateAvatarSucces() override { loginToGameWorld(); }
    void loadGame() override;

    void startTutorial() override;
    void onTutorialClosed() override;
    void returnToMainMenu() override;

    void createStartFlowMenu() override;
    void createStartFlowWorldSelection() override;
    void createStartFlowBG() override;
    bool hasStartFlowBG() const override;
    void showNameSelection() override;
    void createStartFlowSignIn() override;
    void createStartFlowRegister() override;
    void disposePreloader() override;
    void disposeBG() override;
    void disposeStartFlowSign() override;
    void disposeStartFlowRegister() override;
    void disposeScreens() override;
    void dispose() override;

    void createFXUI() override;
    void disposeFXUI() override;
    Ref<Layer2D> fxUI() const override { return mFXUI; }

    Ref<NetConnectionCheck> netConnection() override;
    void clearNetConnection() override { mNetConnection = kill(mNetConnection); }
    void setApplicationRaterLabels() override;

    const std::string& appUrl() const override { return mAppUrl; }
    void setAppUrl(const std::string& url) override { mAppUrl = url; }
    const std::string& mapName() const override { return mMapName; }
    void setMapName(const std::string& name) override { mMapName = name; }
    const std::string& userID() const override { return mUserID; }
    void setUserID(const std::string& id) override { mUserID = id; }
    Ref<StartFlowState> state() const override { return mState; }
    void setState(const Ref<StartFlowState>& state) override { mState = state; }
    bool instantAccount() const override { return mInstantAccount; }
    void setInstantAccount(bool isGuest) override { mInstantAccount = isGuest; }
    bool playedTutorial() const override { return mPlayedTutorial; }
    void setPlayedTutorial(bool played) override { mPlayedTutorial = played; }
    std::string storedLanguage() const override;
    const std::string& scenarioType() const override { return mScenarioType; }
    std::string sharedType() const override;
    const std::string& userEMail() const override { return mUserEMail; }
    bool gameLoaded() const override { return mGameLoaded; }
    bool isNewAvatar() const override { return mIsNewAvatar; }
    Ref<StartFlowPreloader> preloader() const override { return mPreloader; }

private:
    void showSplash();
    void hideSplash();
    void startRenderHost();
    void prepareFirstPictures();
    void onRenderHostReady();
    void onUIReady();
    void loadLibraries(const std::vector<std::string>& libraries, const Callback<>& onLoaded);
    void onLibrariesLoaded();
    void onBooted();
    void onLanguageLoaded();
    void resumeAfterTutorial(void (StartFlowCtrl::*openScreen)());

    static void replace(Ref<Screen>& held, const Ref<Screen>& screen);
    void renewPreloader();
    void showPreloader();
    void hidePreloader();
    void onNoConnection();

    void signInWith(SocialSignIn::Provider provider);
    void loginSocial(SocialSignIn::Provider provider, const SocialSignIn::Identity& identity);
    // Stores whether the player is a guest, then opens the world selection. All ways of signing in
    // meet here.
    void onSignedIn(bool asGuest);
    // A guest whom the lobby does not know is led to the registration; other faults lead back to
    // the menu.
    void onSignInFailed(int code, const std::string& text);

    // The lobby has accepted the login; from here on the questions go to the world's server.
    void onWorldLogin();
    // A missing avatar is no failure here: one is created and the login starts again.
    void onWorldLoginFailed(int code, const std::string& text);
    void onWorldRefused(int code, const std::string& text);
    // The member pointer names the handler for a good answer. Failures of any step share
    // onGameServerLoginFailed, so a new step needs only its own answer handler.
    void callWorld(std::string_view interfaceName, std::string_view functionName, const ValueList& parameters,
                   void (StartFlowCtrl::*onAnswer)(const DataObject&));
    // First of four handlers that run in the order onLoggedIn, onAccount, onPlayerInfo,
    // onServerInfo. Each sends the next request, and some leave the chain early for a screen.
    void onLoggedIn(const DataObject& answer);
    void onGameServerLoginFailed();
    void onAccount(const DataObject& answer);
    // An answer of none opens the start map at once, without asking for the server info.
    void onPlayerInfo(const DataObject& answer);
    void onServerInfo(const DataObject& answer);
    void openStartMap();

    Callback<> mRemoveSplash;
    Callback<> mLoadGame;
    Callback<> mOnSitterMode;
    Callback<> mOnLibrariesLoaded;
    bool mIsLogout = false;

    std::string mAppUrl;
    // This name and the scenario below hold until a world login sets both together from mapOf.
    std::string mMapName = "classic.dat";
    std::string mScenarioType = "classic";
    // Comes from the answer to isLoggedIn and is sent back as the parameter of getAccount.
    std::string mUserID;
    // The typed email after a password login, the provider's user id after a social one, and empty
    // for guests.
    std::string mUserEMail;
    // Overwritten by each loginToGameWorld, so it describes the latest login, not the player in
    // general.
    bool mIsNewAvatar = false;
    // Set just before mLoadGame runs: it tells that loading has begun, not that it is complete.
    bool mGameLoaded = false;
    bool mInstantAccount = false;
    bool mPlayedTutorial = false;

    Ref<Layer2D> mFXUI;
    Ref<Splash> mSplash;
    Ref<NetConnectionCheck> mNetConnection;
    // Held so that a new attempt can end the one before it.
    Ref<SocialSignIn> mSocialSignIn;
    Ref<StartFlowState> mState;
    Ref<StartFlowPreloader> mPreloader;
    Ref<Screen> mMenu;
    Ref<Screen> mBackground;
    Ref<Screen> mWorldSelection;
    Ref<Screen> mSignIn;
    Ref<Screen> mRegister;
};
