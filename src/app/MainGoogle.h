#pragma once

#include "system/mobile/FXAndroidExpansionHandler.h"

class IGameMain;
class IStartFlowCtrl;
class Layer2D;
class Splash;

/// The launcher: it shows the splash picture, secures the archive, runs the start flow and hands over to the game.
class MainGoogle final : public FXAndroidExpansionHandler {
public:
    static constexpr const char* ARCHIVE_VERSION = "2000003";

    MainGoogle();
    void start();
    void dispose() override;

private:
    void onMainExpansionLoaded() override;
    void onPatchExpansionLoaded() override { onFileNotFound(); }
    void onDownloadProgress(Event& report) override;
    void onFailed() override;
    void onFailedNoInternet() override { onFailed(); }

    void removeSplash();
    void loadGame();
    void tearDownStartFlowUI();
    void onActivate() { setActive(true); }
    void onDeactivate() { setActive(false); }
    void setActive(bool active);

    Ref<Splash> mSplash;
    Ref<IGameMain> mGame;
    Ref<IStartFlowCtrl> mStartFlow;
    Ref<Layer2D> mUILayer;
};
