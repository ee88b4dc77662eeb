/*
 * Runs the game's frame for the lessons: it loads the bars, opens the station, the research tree
 * and the dialogs, and shows each step that it is handed. A step first sets the bubble and the
 * highlight or arrow, then its screen id opens or closes screens, and last the hint is put back on
 * top. Station and tree shut each other out, and their members must be null before either can open
 * again. Taps are acted on first and then sent out as BUTTON_CLICKED, while the lessons' machine,
 * account and map are fetched from TutorialCore at each use and may be absent.
 */
#include "tutorial/overlay/GameOverlayTutorial.h"

#include "base/Text.h"
#include "enums/vestrel/BuildingTypes.h"
#include "region/objects/MapObject.h"
#include "screens/overlay/HudStatusBar.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/overlay/ScreenClass.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXProgressBar.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/TutorialRules.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrackManager.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/region/TutorialMapIconLayer.h"
#include "tutorial/screens/TutorialDialogs.h"
#include "tutorial/screens/dialogs/TutorialCampaigns.h"
#include "tutorial/screens/research/TutorialTechTree.h"
#include "tutorial/screens/station/TutorialBuildingDetails.h"
#include "tutorial/screens/station/TutorialStation.h"
#include "tutorial/screens/station/TutorialStationLottery.h"
#include "tutorial/screens/train/TutorialTabTrainScheduleDialog.h"
#include "tutorial/screens/train/TutorialTrainDetails.h"
#include "tutorial/screens/vehicles/TutorialVehicles.h"
#include "tutorial/steps/TutorialStep.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <charconv>

using namespace TutorialProperties;

namespace {

constexpr const char* HINT_BUBBLE = "mBtTutorialBubble";

/// A screen id is a type, the type and "__" and a control, or the type and "___" and a text id.
struct ScreenId {
    std::string type;
    std::string control;
    std::string textId;
};

// "___" also contains "__", so a control is read only where no "___" occurs. "A__b" gives the type
// A and the control b, "A___b" the type A and the text id b, and a plain "A" the type alone.
ScreenId parseScreenId(const std::string& screenId) {
    const std::size_t textAt = screenId.find("___");
    const std::size_t controlAt = screenId.find("__");
    if (controlAt != std::string::npos && textAt == std::string::npos)
        return {screenId.substr(0, controlAt), screenId.substr(controlAt + 2), {}};
    if (textAt != std::string::npos)
        return {screenId.substr(0, textAt), {}, screenId.substr(textAt + 3)};
    return {screenId, {}, {}};
}

Ref<TutorialCore> tutorial() {
    return TutorialCore::getInstance();
}

} // namespace

GameOverlayTutorial::GameOverlayTutorial() {
    setName("GAME_OVERLAY");
    // The assignment replaces the whole table, which leaves the train list as its single entry.
    mScreenMap = {{"mBtTrainList", screenClass<TutorialVehicles>}};
    loadXML(isPortrait() ? "scenarios/classic/GameOverlayMOB.xml" : "scenarios/classic/GameOverlay.xml");
}

// Loading

/// The game's frame without its start: no server, chat, events or avatar.
void GameOverlayTutorial::onLoadComplete() {
    initFrame();
    mStatusPages->setPages(isPortrait(), false);
    trimStatusBar();
    if (isPortrait()) {
        const Ref<FXElement> rows = getTabBar()->require("mScrollableArea.mContent.mContentRows");
        // These two start disabled; revealButton can enable them again by name.
        for (const char* name : {"mBtResearch", "mBtMore"})
            if (const Ref<FXElement> button = rows->searchElementByName(name))
                button->setEnable(false);
    }
    if (const Ref<FXElement> cheat = searchElementByName("mBtCheat"))
        cheat->setVisible(false);
    require("mBtCancelTutorial")->setVisible(true);

    // The hint loads on its own time, so it joins the display and hands over its highlight layer
    // only in onHintLoaded.
    mTutorialHint = make<TutorialHint>();
    registerEventListener(mTutorialHint, SCREEN_LOADED, {this, &GameOverlayTutorial::onHintLoaded});
}

void GameOverlayTutorial::trimStatusBar() {
    mStatusBar = require("mStatusBar");
    mStatusBar->setClickable(false);
    // The landscape bar holds the avatar beside the pages rather than in them.
    if (const Ref<FXElement> avatar = mStatusBar->searchElementByName("mBtAvatar"))
        avatar->setVisible(false);
    for (int dot = 1; dot <= (isPortrait() ? 4 : 2); ++dot)
        if (const Ref<FXElement> shape = mStatusBar->searchElementByName("mShpDot" + std::to_string(dot)))
            shape->setVisible(false);
    // These are kept for updateAccountInfo, which writes nothing as long as mMoney is null.
    const Ref<FXElement> money = mStatusBar->require("mGroup01");
    mMoney = money->require("mBtMoney");
    mPrestige = money->require("mBtPrestige");
    mRank = money->require("mBtRank");
    mGold = money->require("mBtGold");
    mGold->require("mImgPlus")->setVisible(true);
    if (const Ref<FXElement> research = mStatusBar->searchElementByName("mGroup02"))
        TutorialScreen::removeUnused(research->searchElementByName("mBtResearch"));
    if (const Ref<FXElement> era = mStatusBar->searchElementByName("mGroup04"))
        era->setVisible(false);
    // The tutorial has no eras; in landscape the era's figure stands beside the money.
    if (const Ref<FXElement> era = mStatusBar->searchElementByName("mBtEra"))
        era->setVisible(false);
}

void GameOverlayTutorial::onHintLoaded() {
    releaseEventListeners(mTutorialHint);
    // The hint stays here only until a step is shown, when updateTutorialScreen moves it to the
    // root, above the opened screens.
    addChild(mTutorialHint);
    // This must be set before the step is shown again, since updateTutorialScreen passes over the
    // highlight layer while it is null.
    mHighlightLayer = mTutorialHint->highlightLayer();
    // A step shown before the hint had its layout is shown again.
    if (const Ref<TutorialCtrl> machine = tutorial()->tutorialCtrl(); machine && machine->currentStep())
        updateTutorialScreen(*machine->currentStep());
}

// Taps

void GameOverlayTutorial::reportClick(FXElement& button) {
    // The callers come here last, so the event goes out when the tap has already had its effect on
    // the views.
    dispatchEvent(BUTTON_CLICKED, Value::record({{"button", Value(&button)}}));
}

/// The base handles the bars' buttons; the map's buttons act on the tutorial's map.
bool GameOverlayTutorial::onGameButton(FXButton& button) {
    // The result is true for the cancel button and the three map buttons, even if there is no
    // machine or map to act on, and false for all others.
    if (button.hasName("mBtCancelTutorial")) {
        if (const Ref<TutorialCtrl> machine = tutorial()->tutorialCtrl())
            machine->cancelTutorial();
        return true;
    }
    const bool isMapButton = button.hasName("mBtCenter") || button.hasName("mBtZoomIn") || button.hasName("mBtZoomOut");
    if (!isMapButton)
        return false;
    if (const Ref<RegionTutorial> map = tutorial()->regionTutorial()) {
        if (button.hasName("mBtCenter"))
            map->centerOnObject(map->tutorialObject(MAPOBJECT_CITY));
        else
            button.hasName("mBtZoomIn") ? map->zoomIn() : map->zoomOut();
    }
    return true;
}

void GameOverlayTutorial::onButtonClick(FXButton& button) {
    AbstractGameOverlay::onButtonClick(button);
    reportClick(button);
}

// The three view buttons switch the view; a radio button of another name is just reported.
void GameOverlayTutorial::onRadioButtonClick(FXRadioButton& radio) {
    if (radio.hasName("mBtMap")) {
        showMap();
    } else if (radio.hasName("mBtTrainStation")) {
        showTutorialStationScreen();
    } else if (radio.hasName("mBtResearch")) {
        showTutorialTechscreen();
    }
    reportClick(radio);
}

// The number is ignored: whatever is asked for, the same tutorial tree opens.
void GameOverlayTutorial::showTechtreeScreen(int) {
    showTutorialTechscreen();
}

void GameOverlayTutorial::showTutorialTechscreen() {
    // This comes before the check for an open tree, so that a further tap still clears away a
    // screen that lies over it.
    killActiveScreen();
    if (mTechScreen)
        return;
    closeStation();
    mTechScreen = make<TutorialTechTree>();
    registerEventListener(mTechScreen, SCREEN_DISPOSED, {this, &GameOverlayTutorial::onTechScreenDisposed});
    const Ref<FXUI> root = FXUI::getInstance();
    // Taking the overlay's own index pushes the overlay up by one, so the tree lies beneath it and
    // the bars stay in front.
    root->addChildAt(mTechScreen, root->getChildIndex(this));
    // This has to follow closeStation: the station's disposal handler shows the map's controls and
    // lets its button go, which would undo these last steps.
    showMapControls(false);
    if (!isPortrait())
        selectToolbarRadio("mBtResearch");
}

/// The map's buttons and the way out of the lessons stand where a full view has its own buttons.
void GameOverlayTutorial::showMapControls(bool show) {
    if (const Ref<FXElement>& buttons = mapButtons())
        buttons->setVisible(show);
    if (const Ref<FXElement> cancel = searchElementByName("mBtCancelTutorial"))
        cancel->setVisible(show);
}

/// However it went, a closed tree is forgotten, so that the research button opens a new one.
void GameOverlayTutorial::onTechScreenDisposed() {
    // The member is emptied before anything else runs, as showTutorialTechscreen opens nothing
    // while it is set.
    releaseEventListeners(std::exchange(mTechScreen, nullptr));
    showMapControls(true);
    releaseResearchButton();
}

/// A chosen radio button takes no tap, so the research button is let go with the tree.
void GameOverlayTutorial::releaseResearchButton() {
    releaseViewButton("mBtResearch");
}

// In landscape the toolbar's buttons form one choice, so letting one go means choosing the map,
// and the name is not used. In portrait the named tab is simply switched off and no other takes
// its place.
void GameOverlayTutorial::releaseViewButton(std::string_view name) {
    if (!isPortrait()) {
        selectToolbarRadio("mBtMap");
        return;
    }
    const Ref<FXElement> bar = getTabBar();
    if (const Ref<FXRadioButton> radio = bar ? bar->searchElementByName(name).as<FXRadioButton>() : nullptr)
        radio->setButtonState(false);
}

// The way to close the tree from here. The listeners go before the tree is disposed, so
// onTechScreenDisposed does not run; the map's controls are therefore brought back here, while the
// research button is left to the caller. Without an open tree nothing happens.
void GameOverlayTutorial::disposeTechScreen() {
    if (const Ref<TutorialTechTree> tree = std::exchange(mTechScreen, nullptr)) {
        releaseEventListeners(tree);
        tree->removeFromParent();
        tree->dispose();
        showMapControls(true);
    }
}

void GameOverlayTutorial::selectToolbarRadio(std::string_view name) {
    const Ref<FXElement> toolbar = searchElementByName("mToolbar");
    if (!toolbar)
        return;
    // One button is switched on and the other two off in the same pass, so no old choice is left
    // standing. The comparison is by text, as the name is a string_view; a name outside this list
    // would switch all three off.
    for (const char* radioName : {"mBtTrainStation", "mBtResearch", "mBtMap"})
        if (const Ref<FXRadioButton> radio = toolbar->searchElementByName(radioName).as<FXRadioButton>())
            radio->setButtonState(radioName == name);
}

// Both full views and the active screen go first, and the map is shown after them. The research
// button is let go here because disposeTechScreen does not do it.
void GameOverlayTutorial::showMap() {
    closeStation();
    disposeTechScreen();
    killActiveScreen();
    showTutorialMap();
    if (const Ref<FXElement> research = getTabBar()->searchElementByName("mBtResearch"))
        research->setState("default");
    releaseResearchButton();
    showTabBar(true);
}

void GameOverlayTutorial::showTutorialMap() {
    const Ref<RegionTutorial> map = tutorial()->regionTutorial();
    if (!map)
        return;
    map->setVisible(true);
    // The map may have been out of view while the lessons went on, so its markers are refreshed
    // each time it is shown.
    if (map->trackManager())
        map->trackManager()->updateBuyMarkers();
}

void GameOverlayTutorial::showTabBar(bool show) {
    if (const Ref<FXElement> bar = getTabBar())
        bar->setVisible(show);
}

void GameOverlayTutorial::onBarSwyping(Event& event) {
    AbstractGameOverlay::onBarSwyping(event);
    // The tutorial's figures are written after the base has dealt with the swipe, so that they
    // have the last word in the bar.
    updateAccountInfo();
}

// Buttons switched by the steps

void GameOverlayTutorial::revealButton(const std::string& names) {
    // The names come as one string parted by colons, and HIDE_ before a name turns it off.
    // "mBtResearch:HIDE_mBtMore" enables the first button and disables the second.
    const Ref<FXElement> container = isPortrait() ? getTabBar() : Ref<FXElement>(this);
    for (std::string name : split(names, ":")) {
        const std::size_t hidden = name.find("HIDE_");
        const bool enable = hidden == std::string::npos;
        // Five is the length of "HIDE_", so what remains is the bare name. Such a button is
        // disabled, not made invisible.
        if (!enable)
            name = name.substr(hidden + 5);
        // In landscape the research button is looked up inside the toolbar, so that a control of
        // the same name elsewhere in the overlay, such as in the status bar, is not taken for it.
        const Ref<FXElement> holder =
            name == "mBtResearch" && !isPortrait() ? searchElementByName("mToolbar") : container;
        if (const Ref<FXButton> button = holder ? holder->searchButtonByName(name) : nullptr)
            button->setEnable(enable);
    }
}

void GameOverlayTutorial::updateAccountInfo() {
    // mMoney is null before trimStatusBar has run and again after dispose, so a call at either
    // time is harmless.
    const Ref<TutorialAccount> account = tutorial()->tutorialAccount();
    if (!account || !mMoney)
        return;
    // As the game's status bar writes it, beside the same money icon.
    mMoney->require("mTextMoney")->setText(Locale::number(account->money()));
    // The bar takes a percentage: 250 of a limit of 1000 gives 25. Without a positive limit it
    // stays at 0, which avoids a division by zero. Money above the limit gives more than 100 and
    // is passed on as it is.
    const double limit = account->moneyLimit();
    mMoney->require<FXProgressBar>("mBarMoney")->setProgress(limit > 0 ? account->money() / limit * 100 : 0);
    mPrestige->require("mTextPrestige")->setText(Locale::number(account->prestige()));
    mRank->require("mTextRank")->setText(Locale::number(account->rank()));
    mGold->require("mTextGold")->setText(Locale::number(account->gold()));
    // Where the landscape bar names the player and the world, the tutorial names its chapter.
    if (!isPortrait()) {
        // A chapter number below 1 is shown as chapter 1, whose text ids are
        // IDS_TUTORIAL_CHAPTER_1 and IDS_TUTORIAL_CHAPTER_1_NAME.
        const std::string chapter = "IDS_TUTORIAL_CHAPTER_" + std::to_string(std::max(account->currentChapter(), 1));
        if (const Ref<FXElement> number = mStatusBar->searchElementByName("mTextPlayerName"))
            number->setText(translate(chapter));
        if (const Ref<FXElement> name = mStatusBar->searchElementByName("mTextServer"))
            name->setText(translate(chapter + "_NAME"));
    }
}

// The station

void GameOverlayTutorial::showTutorialStationScreen() {
    killActiveScreen();
    if (mStation)
        return;
    // Closing the tree shows the map's controls again, so it must come before they are hidden for
    // the station below.
    disposeTechScreen();
    mStation = make<TutorialStation>();
    // A station that goes another way is not asked for again.
    registerEventListener(mStation, SCREEN_DISPOSED, {this, &GameOverlayTutorial::onStationDisposed});
    const Ref<FXUI> root = FXUI::getInstance();
    root->addChildAt(mStation, root->getChildIndex(this));
    showMapControls(false);
    if (!isPortrait())
        selectToolbarRadio("mBtTrainStation");
}

void GameOverlayTutorial::closeStation() {
    // The local reference keeps the station alive through its own disposal, during which the
    // handler may drop the member. mStation is not cleared here: that is left to
    // onStationDisposed, which answers the disposal event.
    if (const Ref<TutorialStation> station = mStation) {
        station->removeFromParent();
        station->dispose();
    }
}

void GameOverlayTutorial::onStationDisposed() {
    releaseEventListeners(std::exchange(mStation, nullptr));
    showMapControls(true);
    // A chosen radio button takes no tap, so the station's is let go with it.
    releaseViewButton("mBtTrainStation");
}

/// The label under the building that the step waits for; in portrait the station turns to it.
Ref<FXElement> GameOverlayTutorial::stationTarget(const TutorialStep& step) const {
    if (!mStation)
        return nullptr;
    const std::string& name = step.resolveButtonName();
    int type = -1;
    // The whole name must be a number of zero or more. "12" is accepted, while "12a" stops short
    // of the end, an empty name fails to parse and "-1" is refused, and each of these gives no
    // target.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), type);
    if (error != std::errc() || end != name.data() + name.size() || type < 0)
        return nullptr;
    // Asking for the target thus also moves the station, and it does so before the label is looked
    // up.
    if (isPortrait())
        mStation->turnTo(type);
    return mStation->searchElementByName(TutorialRules::buildingContainerName(type));
}

void GameOverlayTutorial::stationBuildingClick(const FXElement& building) {
    // A building without an id counts as -1.
    const int type = building.data()["id"].toInt(-1);
    const Ref<TutorialCtrl> machine = tutorial()->tutorialCtrl();
    if (!machine || !machine->currentStep())
        return;
    // The current step decides what opens, so it is read before the tap is reported below, which
    // may move the machine on.
    if (TutorialRules::opensBuildingDetails(type, machine->currentStep()->resolveButtonName())) {
        addScreen(make<TutorialBuildingDetails>(type, mStation));
    } else if (type == vestrel::BuildingTypes::LOTTERY &&
               machine->currentStepNumber() < TutorialStepIds::LOTTERY_CLOSED) {
        // Beside a landscape ticket the lottery can be tapped again; one ticket is enough.
        if (const Ref<TutorialStationLottery> open = mLottery.lock(); !open || open->isDisposed()) {
            // Only a weak reference is kept, so it does not hold a closed lottery in memory. One
            // that is still held elsewhere is recognised by isDisposed.
            const Ref<TutorialStationLottery> lottery = make<TutorialStationLottery>();
            mLottery = lottery;
            addChild(lottery);
        }
    }
    // The tap is reported for every building, whether or not it opened anything.
    machine->onUserStationInteraction(STATION_OBJECT_CLICKED, type);
}

// Showing a step

void GameOverlayTutorial::updateTutorialScreen(const TutorialStep& step) {
    // What the last step highlighted is cleared first, because not every branch below sets a
    // highlight or arrow of its own.
    disableHighlight();
    if (mTutorialHint) {
        mTutorialHint->updateBubble(step);
        step.fullscreenHint() ? mTutorialHint->showFullscreen() : mTutorialHint->hideFullscreen();
    }
    const bool awaitsBubble = step.resolveButtonType() == BUTTON_TYPE && step.resolveButtonName() == HINT_BUBBLE;
    if (step.highlightButton() && step.highlightOther().empty() && step.resolveButtonType() == BUTTON_TYPE) {
        if (mHighlightLayer)
            mHighlightLayer->setVisible(true);
    } else if (!awaitsBubble && step.resolveButtonName() == TutorialMapIconLayer::TRACK_BUTTON) {
        setHighlightArrowOnTrackIcon();
    } else if (step.resolveButtonName() == TutorialTechTree::OVERVIEW_TARGET ||
               step.resolveButtonName() == TutorialTechTree::DETAIL_TARGET) {
        if (mTechScreen)
            pointAtResearchTarget(mArrowGeneration);
    } else {
        // The screen that holds the control may still be loading; the arrow goes on it as soon as it shows.
        pointAtAwaited(step);
    }
    // The arrow is set up before this call opens the step's screen.
    handleScreenId(step);
    // Above every screen opened so far, but below a notice on top of them, whose icon it would hide.
    if (mTutorialHint) {
        // The hint is taken out before positions are compared. Left above the notice, it would
        // make the notice seem not to be on top. The notice's index then puts the hint right below
        // it, and the child count puts it above everything.
        mTutorialHint->removeFromParent();
        const Ref<FXUI> root = FXUI::getInstance();
        const Ref<SMSWidget> notice = tutorial()->tutorialSMSWidget();
        const bool isNoticeOnTop =
            notice && notice->parent().get() == root.get() && root->getChildIndex(notice) == root->getNumChildren() - 1;
        root->addChildAt(mTutorialHint, isNoticeOnTop ? root->getChildIndex(notice) : root->getNumChildren());
    }
}

// A panel counts as standing at the side when it is live, visible and starts at or left of x 0.
// One that has slid or been placed further right does not.
Ref<FXElement> GameOverlayTutorial::sidePanel() const {
    const auto shown = [](const Ref<FXElement>& screen) {
        return screen && !screen->isDisposed() && screen->visible() && screen->x() <= 0;
    };
    // The schedule editor is asked first, so its edge counts even while another screen is active.
    if (const Ref<FXElement> editor = trainScheduleDialog(); shown(editor))
        return editor;
    if (const Ref<FXElement> screen = activeScreen(); shown(screen))
        return screen;
    return nullptr;
}

Point GameOverlayTutorial::mapFreeTopLeft() const {
    // Upright, a screen fills the width or gives way to the map entirely: there is no panel beside the map.
    const Ref<FXElement> panel = isPortrait() ? nullptr : sidePanel();
    // With a panel ending at 400 and a status bar ending at 60 this gives (400, 60); without the
    // panel it gives (0, 60).
    return {panel ? panel->getAbsoluteBounds().right() : 0, mStatusBar ? mStatusBar->getAbsoluteBounds().bottom() : 0};
}

Ref<TutorialTrainDetails> GameOverlayTutorial::trainDetails() const {
    // The reference is weak, so the overlay does not keep the details alive, and the result is
    // null once they are gone.
    return mTrainDetails.lock();
}

void GameOverlayTutorial::setTrainDetails(const Ref<TutorialTrainDetails>& details) {
    mTrainDetails = details;
}

Ref<TutorialTabTrainScheduleDialog> GameOverlayTutorial::trainScheduleDialog() const {
    // The dialog may still exist here after it was disposed, which is why sidePanel checks for
    // that.
    return mTrainScheduleDialog.lock();
}

void GameOverlayTutorial::setTrainScheduleDialog(const Ref<TutorialTabTrainScheduleDialog>& dialog) {
    mTrainScheduleDialog = dialog;
}

// Screen ids

void GameOverlayTutorial::handleScreenId(const TutorialStep& step) {
    // Only the type of the last id is remembered. After "A", a second "A" does nothing, but "A__b"
    // differs from it and presses b, and would do so again if the step were shown again.
    const std::string& screenId = step.screenID();
    if (screenId == mLastScreenType)
        return;
    const ScreenId parts = parseScreenId(screenId);
    if (parts.type != mLastScreenType) {
        // The same type with another control or text leaves the active screen open.
        killActiveScreen();
        // The station takes no close from other screens, so the lessons that leave it close it.
        if (parts.type != SCREEN_TYPE_STATION)
            closeStation();
    }
    if (!parts.control.empty()) {
        // The button exists only to carry the name. It goes the way of a real tap, so it is also
        // reported as BUTTON_CLICKED.
        const Ref<FXButton> control = make<FXButton>(nullptr, parts.control);
        onButtonClick(*control);
    }
    if (!parts.textId.empty())
        openDialog(parts.type, parts.textId, step);
    mLastScreenType = parts.type;
}

void GameOverlayTutorial::openDialog(const std::string& type, const std::string& textId, const TutorialStep& step) {
    // The campaigns go straight onto the root, the others through addScreen. Only the first two
    // use the text id; the rest take their words from the step or need none, and an unknown type
    // opens nothing.
    if (type == SCREEN_TYPE_TUT_START)
        FXUI::getInstance()->addChild(make<TutorialCampaigns>(textId));
    else if (type == SCREEN_TYPE_TUT_DIALOG_AGAIN)
        addScreen(make<TutorialResult>(step.bubbleText(), textId));
    else if (type == SCREEN_TYPE_TUT_CHALLENGE_INTRO)
        addScreen(make<TutorialChallengeIntro>("", step.bubbleText(), ""));
    else if (type == SCREEN_TYPE_TUT_STEPS)
        addScreen(make<TutorialSteps>(step.bubbleText()));
    else if (type == SCREEN_TYPE_TUT_FINAL_SCREEN)
        addScreen(make<TutorialResult>(step.bubbleText(), "", true));
}

void GameOverlayTutorial::dispose() {
    // A second call while the overlay is already closing must not take the parts down twice.
    if (isClosing())
        return;
    // The tree and the station go while the overlay still has its bars, since closing them
    // switches the map's controls and buttons.
    disposeTechScreen();
    removeArrow();
    closeStation();
    if (mHighlightLayer)
        mHighlightLayer->dispose();
    // The hint usually hangs on the root and not under this overlay, so it is ended here by name.
    mTutorialHint = kill(mTutorialHint);
    // With these cleared, a late updateAccountInfo returns at once.
    mHighlightLayer = mStatusBar = mMoney = mPrestige = mRank = mGold = nullptr;
    AbstractGameOverlay::dispose();
}
