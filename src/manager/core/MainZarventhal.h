#pragma once

#include "manager/core/IGameMain.h"

class FXScreen;
class GameMapController;

/// The game's entry. It loads the libraries and the account, starts the core and then the map, and outlives restarts.
class MainZarventhal final : public IGameMain {
public:
    static Ref<MainZarventhal> getInstance();

    void setNativePath(const std::string& folderUrl) override;
    void setExitNativeApplication(const Callback<>& exit) override { mExit = exit; }
    void setMapName(const std::string& fileName) override;
    void setUserID(const std::string& userID) override { mUserID = userID; }
    void setScenarioType(const std::string& type) override;
    void start() override;
    void onHandleActivation(bool active) override;
    bool isLogout() const override { return mIsLogout; }

    /// Ends the application.
    void exit();
    /// The second half of `Core::restartGame`, which is the one to call.
    void restartGame(bool isLogout = false);
    /// For the loading screen, once it has faded out.
    void disposeGameLoadingScreen();

    /// Screens that cover the whole map hide it while they are open.
    void showMap(bool show = true);
    /// Stops the map, and keeps it from being dragged until the next press or release.
    void lockMouse(bool lock = true);
    bool getLockMouse() const;
    /// Reads the water and particle options again.
    void updateMapOptions(int optionId);

    void dispose() override;

private:
    void onLibsLoaded();
    void onAccount(const DataObject& answer);
    void applyClientOptions(const std::string& text);
    void onCoreInit();

    Callback<> mExit;
    std::string mUserID;
    Ref<FXScreen> mLoadingScreen;
    /// Null until the core is ready.
    Ref<GameMapController> mMap;
    bool mIsLogout = false;
};
