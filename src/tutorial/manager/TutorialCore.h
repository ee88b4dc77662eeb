#pragma once

#include "manager/core/AbstractCore.h"

class GameOverlayTutorial;
class IStartFlowCtrl;
class Layer2D;
class TutorialAccount;
class ITutorialRunner;
class TutorialCoreInitialization;
class TutorialMapCtrl;

/// The registry of the first-run tutorial, which stands in for `Core` while it runs: every tutorial class reaches the
/// step machine, the map, the HUD, the local account and the static tables through it. It runs the start, closes the
/// tutorial's interface and world, and hands the player back to the start flow.
///
/// It owns what is registered and the account, and lives from the start flow's entry until the start flow's
/// continuation disposes it after `closeTutorial`.
class TutorialCore final : public AbstractCore {
public:
    /// The record that the step machine writes at every step into the store "localData".
    static constexpr const char* TRACKING_RECORD = "LastTutorialStep";

    /// A fresh core once the last one has been disposed.
    static Ref<TutorialCore> getInstance();
    /// Null when there is none, or it has been disposed.
    static Ref<TutorialCore> existing();
    /// The tutorial as the start flow runs it, for `ITutorialRunner::install`.
    static ITutorialRunner& runner();

    /// Builds the tutorial under a loading screen. `startFlow` stays registered until the core is disposed.
    void startInitialization(const Ref<IStartFlowCtrl>& startFlow);
    /// The world is complete: the step machine takes over.
    void onInitialized();
    /// Tears the tutorial's interface and world down, gives the start flow a fresh interface layer and then calls
    /// `onClosed`.
    void closeTutorial(const Callback<>& onClosed = {});
    /// Marks the stored record finished when it stands at the last step.
    static void evaluateTrackingObject();
    /// Whether the tutorial has been entered and not yet closed.
    bool isRunning() const { return mRunning; }

    Ref<TutorialCtrl> tutorialCtrl() const { return getCtrl(CtrlTypes::TUTORIAL_CTRL); }
    Ref<TutorialStepsManager> tutorialStepsManager() const { return getCtrl(CtrlTypes::TUTORIAL_STEPS_MANAGER); }
    Ref<RegionTutorial> regionTutorial() const { return getCtrl(CtrlTypes::TUTORIAL_REGION); }
    Ref<TutorialTrackManager> tutorialTrackManager() const { return getCtrl(CtrlTypes::TUTORIAL_TRACKMANAGER); }
    /// The tutorial's HUD; null before it is registered.
    Ref<GameOverlayTutorial> gameOverlay() const;
    /// The game's notification widget on the tutorial's rules; null until the HUD has loaded.
    Ref<SMSWidget> tutorialSMSWidget() const { return smsWidget(); }
    /// The game's mixer and sound system, made on first use, which the tutorial plays at full volume without music.
    Ref<SoundManager> tutorialSoundManager() { return soundManager(); }
    Ref<ZarventhalSoundSystem> tutorialZarventhalSoundSystem() { return zarventhalSoundSystem(); }

    const Ref<TutorialMapCtrl>& mapCtrl() const { return mMapCtrl; }
    void setMapCtrl(const Ref<TutorialMapCtrl>& mapCtrl) { mMapCtrl = mapCtrl; }
    const Ref<TutorialAccount>& tutorialAccount() const { return mAccount; }
    void setTutorialAccount(const Ref<TutorialAccount>& account) { mAccount = account; }
    const Ref<Layer2D>& regionTutorialLayer2D() const { return mRegionLayer; }

    /// The folder of the map's scenario art under the archive's "region/".
    const std::string& scenarioType() const { return mScenarioType; }
    void setScenarioType(std::string type) { mScenarioType = std::move(type); }
    /// The folder of the layouts and libraries that the tutorial's screens load.
    const std::string& sharedType() const { return mSharedType; }

    void dispose() override;

private:
    void closeInterface();
    void preparePictures();
    void prepareSounds();

    std::string mScenarioType = "classic";
    std::string mSharedType = "shared";
    Ref<Layer2D> mRegionLayer;
    Ref<TutorialMapCtrl> mMapCtrl;
    Ref<TutorialAccount> mAccount;
    Ref<TutorialCoreInitialization> mInitialization;
    bool mRunning = false;
};
