/*
 * Shows the loading bar and a hint while the game starts, then fades out to uncover the map. A
 * singleton holder keeps the current screen, and the static methods work on that one;
 * LoadingScreenHost passes the start-up's calls on to them. setProgress makes a screen if none
 * exists, whereas remove does nothing without one. Removal ends in finish, either at once or after
 * a fade driven by the stage's frames. The lowered picture rate set on loading must be lifted
 * again, which both remove and dispose do.
 */
#include "screens/overlay/GameLoadingScreen.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Teardown.h"
#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "platform/window/Stage.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/startflow/StartFlowBackgroundScreen.h"
#include "screens/utils/HintData.h"

#include <algorithm>

namespace {

constexpr double LOADING_FADE_MS = 1000;
/// Over the start-up's background, the bar moves only in steps: more pictures would show nothing new, and the renderer
/// would take the processors from the start-up's work.
constexpr double LOADING_PICTURES_PER_SECOND = 10;
constexpr int HINT_ID_DIGITS = 4;

struct CurrentLoadingScreen final : Object {
    Ref<GameLoadingScreen> screen;

    void dispose() override {
        // The reference is taken out before the kill, so the screen's own dispose no longer finds
        // itself here and leaves the holder alone during its teardown.
        RootObject::kill(std::exchange(screen, nullptr));
        Object::dispose();
    }
};

Ref<GameLoadingScreen> currentLoadingScreen() {
    const Ref<CurrentLoadingScreen> current = Singleton<CurrentLoadingScreen>::existing();
    return current ? current->screen : nullptr;
}

class LoadingScreenHost final : public ILoadingScreen {
public:
    // The leading colons are needed: inside this class, plain `make` would find this method
    // instead of the global template.
    Ref<FXScreen> make() override { return ::make<GameLoadingScreen>(); }
    void setProgress(int percent) override { GameLoadingScreen::setProgress(percent); }
    void remove(bool keepBackground, bool instant) override { GameLoadingScreen::remove(keepBackground, instant); }
};

} // namespace

ILoadingScreen& GameLoadingScreen::host() {
    static LoadingScreenHost host;
    return host;
}

GameLoadingScreen::GameLoadingScreen(bool showHint) : mShowHint(showHint) {
    // Registering comes before loading, so that a call to getInstance during the load finds this
    // screen and does not make a second one.
    Singleton<CurrentLoadingScreen>::instance()->screen = this;
    loadXML(orientedLayout("GameLoading"));
}

Ref<GameLoadingScreen> GameLoadingScreen::getInstance() {
    const Ref<GameLoadingScreen> screen = currentLoadingScreen();
    return screen ? screen : make<GameLoadingScreen>();
}

void GameLoadingScreen::setProgress(int percent) {
    // Until the layout is loaded there is no bar to find, and the percentage is dropped.
    if (const Ref<FXElement> bar = getInstance()->searchElementByName("mBarLoading"))
        bar->setProgress(percent);
}

void GameLoadingScreen::onLoadComplete() {
    require("mBarLoading")->setProgress(0);
    // A screen that was made but is not on the stage must not slow the pictures of what is shown.
    // At 10 per second, one comes every 100 ms.
    if (isAddedToStage())
        Stage::getInstance()->setPictureRate(LOADING_PICTURES_PER_SECOND);
    if (const Ref<StartFlowBackgroundScreen> background = StartFlowBackgroundScreen::getInstance())
        background->showLoadingBackground(true);
    showHint();
    Screen::onLoadComplete();
}

void GameLoadingScreen::showHint() {
    const Ref<FXElement> line = require("mTextHint");
    const std::vector<HintData::Hint> hints =
        mShowHint ? HintData::getValidHints(0, 1, HintData::SCOPE_ALWAYS) : std::vector<HintData::Hint>();
    line->setVisible(hints.size() > 1);
    if (!line->visible())
        return;
    const int drawn = toInt32(roundHalfUp(Random::shared().next() * static_cast<double>(hints.size() - 1)));
    // Index 0 is never drawn, which is why a list of one hides the line. With four hints, a draw
    // of 0.1 gives 0.3, rounds to 0 and is raised to 1; a draw of 0.9 gives 2.7 and picks 3, the
    // last.
    const std::string number = HintData::ndigits(hints[std::max(1, drawn)].ID, HINT_ID_DIGITS);
    line->setText(translate("IDS_HINT") + ": " + translate("IDS_HINT_" + number));
}

void GameLoadingScreen::remove(bool keepBackground, bool instant) {
    const Ref<GameLoadingScreen> screen = currentLoadingScreen();
    if (!screen)
        return;
    // Set before either way out, because both fade and finish read it.
    screen->mKeepBackground = keepBackground;
    // The fade and the map that it shows get every frame.
    Stage::getInstance()->setPictureRate(0);
    if (instant) {
        screen->finish();
        return;
    }
    screen->mFadeStart = nowMs();
    screen->registerEventListener(Stage::getInstance(), Stage::ENTER_FRAME, {screen, &GameLoadingScreen::fade});
}

void GameLoadingScreen::fade() {
    // After 250 ms this is 0.75, and from 1000 ms on it is 0. The lower bound catches a late
    // frame, which would otherwise give a negative alpha.
    const double left = std::max(0.0, 1 - static_cast<double>(nowMs() - mFadeStart) / LOADING_FADE_MS);
    if (const Ref<StartFlowBackgroundScreen> background = StartFlowBackgroundScreen::getInstance();
        background && !mKeepBackground)
        background->setAlpha(left);
    setAlpha(left);
    if (left > 0)
        return;
    finish();
    MainZarventhal::getInstance()->disposeGameLoadingScreen();
}

void GameLoadingScreen::finish() {
    if (!mKeepBackground)
        StartFlowBackgroundScreen::remove();
    // The HUD may not exist yet or any more; the loading screen goes in either case.
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay())
        hud->mAppLoaded = true;
    dispose();
}

void GameLoadingScreen::dispose() {
    // Only the current screen may clear the holder and the picture rate. An older one disposed
    // late would otherwise take both from its successor.
    if (currentLoadingScreen() == this) {
        Singleton<CurrentLoadingScreen>::instance()->screen = nullptr;
        Stage::getInstance()->setPictureRate(0);
    }
    Screen::dispose();
}
