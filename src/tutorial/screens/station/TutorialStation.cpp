#include "tutorial/screens/station/TutorialStation.h"

#include "screens/station/StationManager.h"
#include "screens/station/StationPictures.h"
#include "screens/station/StationScene.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXUI.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/region/TutorialMapCtrl.h"
#include "tutorial/station/TutorialStationRules.h"
#include "tutorial/steps/TutorialStep.h"
#include "utils/Utils.h"

namespace {

/// The lessons happen in the first era, at the first tracks.
constexpr int ERA = 0;
constexpr int TRACKS_LEVEL = 1;
constexpr const char* BACK_TO_MAP = "mBtBackToMap";

Ref<TutorialCore> tutorial() {
    return TutorialCore::existing();
}

Ref<GameOverlayTutorial> hud() {
    const Ref<TutorialCore> core = tutorial();
    return core ? core->gameOverlay() : nullptr;
}

void showTutorialMap(bool show) {
    if (const Ref<TutorialCore> core = tutorial(); core && core->mapCtrl())
        core->mapCtrl()->showMap(show);
}

} // namespace

TutorialStation::TutorialStation() {
    const Ref<TutorialCore> core = tutorial();
    mAccount = core->tutorialAccount();
    // A new manager for each visit, which starts with no listener of an earlier one.
    mStationManager = make<StationManager>(core->appURL(), [this](int buildingType) { return levelOf(buildingType); });
    loadXML(orientedLayout("Station"));
}

TutorialStation::~TutorialStation() = default;

std::array<std::string, 2> TutorialStation::groundFiles(const std::string& appURL) {
    return {appURL + StationPictures::backgroundFile(ERA), appURL + StationPictures::tracksFile(TRACKS_LEVEL)};
}

void TutorialStation::prepareBuildings(const std::string& appURL, TutorialAccount& account) {
    // The levels as they are now: the lessons raise them only after the station's first opening.
    StationManager::preparePictures(
        appURL, [levels = account.buildings()](int buildingType) { return levelIn(levels, buildingType); });
}

int TutorialStation::levelIn(const std::map<int, int>& buildings, int buildingType) {
    const auto found = buildings.find(buildingType);
    return found == buildings.end() ? 1 : found->second;
}

int TutorialStation::levelOf(int buildingType) const {
    const Ref<TutorialAccount> account = mAccount.lock();
    return account ? levelIn(account->buildings(), buildingType) : 1;
}

void TutorialStation::onLoadComplete() {
    mScene = make<StationScene>(Ref<FXElement>(this), mStationManager);
    if (const Ref<GameOverlayTutorial> overlay = hud()) {
        overlay->showCenterPositionButton(false);
        // In landscape too: the bar would cover the labels along the scene's lower edge, and no lesson here needs it.
        overlay->showTabBar(false);
    }
    // The landscape toolbar's map button is the way back; in portrait, which hides the bars, the close button leads
    // to the map. Under another name it makes the station no screen that the HUD's next screen or the back key
    // closes.
    if (const Ref<FXElement> close = searchElementByName(STD_CLOSE_BUTTON_NAME)) {
        if (isPortrait()) {
            close->setName(BACK_TO_MAP);
            mBackToMap = close;
        } else {
            removeUnused(close);
        }
    }
    removeUnused(searchElementByName("mMarkerViewerBar"));
    mScene->fit();
    showTutorialMap(false);
    const auto [background, tracks] = groundFiles(tutorial()->appURL());
    mScene->showGround(background, tracks);
    if (const Ref<FXElement> tracks = searchElementByName("mMarkerTracks"))
        tracks->setClickable(false);
    registerEventListener(mStationManager, StationManager::BUILDING_IS_READY, {this, &TutorialStation::placeBuildings});
    mStationManager->initBuildings();
    mStationFocusXTarget = mScene->box()->x();
    TutorialScreen::onLoadComplete();
}

void TutorialStation::onResize() {
    TutorialScreen::onResize();
    if (mScene)
        mScene->fit();
}

void TutorialStation::placeBuildings() {
    for (int slot = 0; slot < StationPictures::NUM_SLOTS; ++slot) {
        if (mScene->isPlaced(slot) || !mStationManager->getBuilding(slot))
            continue;
        const int type = StationManager::getBEID(slot);
        mScene->placeBuilding(slot, levelOf(type), translate("IDS_BUILDING_" + Utils::ndigits(type, 2)));
        // The label that names a building takes a tap as its building does: the lessons' arrow points at it.
        mScene->label(slot)->setData(Value::record({{"id", type}}));
        mScene->label(slot)->setClickable(true);
    }
}

Ref<FXElement> TutorialStation::getBuildingContainer(int layoutNumber) const {
    return searchElementByName("mBuilding" + Utils::ndigits(layoutNumber, 2));
}

void TutorialStation::increaseLevel(int buildingType) {
    const int slot = StationManager::getResIDbyBEID(buildingType);
    if (slot < 0 || !mScene)
        return;
    const int level = levelOf(buildingType);
    mScene->showLevel(slot, level + 1, level);
}

void TutorialStation::focusOn(int buildingType, double clearFrom) {
    const int slot = StationManager::getResIDbyBEID(buildingType);
    if (!mScene || !mScene->label(slot))
        return;
    const Ref<FXUI> root = FXUI::getInstance();
    setStationFocusOffset(TutorialStationRules::centredFocus(mScene->labelCentre(slot), mScene->box()->scaleX(),
                                                             mScene->background()->rawWidth(),
                                                             root->getAbsoluteWidth() / root->scaleX(), clearFrom));
}

// Touches

void TutorialStation::onDescendantMouseDown(FXElement& element, const FXPointer& pointer) {
    TutorialScreen::onDescendantMouseDown(element, pointer);
    if (mScene)
        mScene->press(pointer);
}

void TutorialStation::onDescendantMouseOver(FXElement& element, const FXPointer& pointer) {
    TutorialScreen::onDescendantMouseOver(element, pointer);
    // The tutorial shows no bonus markers, so nothing covers a building.
    if (mScene && !mScene->drag(pointer))
        mScene->findFocus(pointer, false);
}

void TutorialStation::onDescendantMouseOut(FXElement& element, const Ref<FXElement>& newElement,
                                           const FXPointer& pointer) {
    TutorialScreen::onDescendantMouseOut(element, newElement, pointer);
    if (mScene)
        mScene->leave(element);
}

void TutorialStation::onDescendantMouseUp(FXElement& element, const FXPointer& pointer) {
    int slot = mScene ? mScene->focusedSlot() : -1;
    for (int each = 0; mScene && slot < 0 && each < StationPictures::NUM_SLOTS; ++each)
        if (const Ref<FXElement> label = mScene->isPlaced(each) ? mScene->label(each) : nullptr;
            label && label->isDescendant(Ref<FXElement>(&element)))
            slot = each;
    if (mScene && mScene->release() && slot >= 0) {
        const Ref<FXElement> label = mScene->label(slot);
        // The finger has gone, and what the tap opens stands over the building.
        mScene->leave(*label);
        if (const Ref<GameOverlayTutorial> overlay = hud())
            overlay->stationBuildingClick(*label);
    }
    TutorialScreen::onDescendantMouseUp(element, pointer);
}

void TutorialStation::onButtonClick(FXButton& button) {
    // None of the station's taps is a lesson's; the way back is there only outside the station's lessons.
    if (button.hasName(BACK_TO_MAP) && !inStationLesson())
        if (const Ref<GameOverlayTutorial> overlay = hud())
            overlay->showMap();
}

/// Whether the step that stands now is one of the lessons on the station.
bool TutorialStation::inStationLesson() const {
    const Ref<TutorialCore> core = tutorial();
    const Ref<TutorialCtrl> machine = core ? core->tutorialCtrl() : nullptr;
    return machine && machine->currentStep() &&
           machine->currentStep()->screenID().starts_with(TutorialProperties::SCREEN_TYPE_STATION);
}

/// Where the conductor stands over the scene, and the words of a step that fills the screen beside him, in layout
/// units; none while he does not show. The smaller words of a step that waits for a tap find a place of their own.
std::vector<Rect> TutorialStation::conductorAreas() {
    const Ref<GameOverlayTutorial> overlay = hud();
    const Ref<TutorialHint> hint = overlay ? overlay->tutorialHint() : nullptr;
    if (!hint || !hint->conductorShows())
        return {};
    std::vector<Rect> areas;
    const Ref<FXUI> root = FXUI::getInstance();
    for (const char* name :
         {"mBtTutorial", "mGroupFullscreen.mBtTutorialBubble", "mGroupFullscreenTablet.mBtTutorialBubble"}) {
        const Ref<FXElement> figure = hint->getElementByName(name);
        if (!figure || !figure->getAbsoluteVisibility())
            continue;
        const Rect bounds = figure->getAbsoluteBounds();
        areas.push_back({bounds.x / root->scaleX(), bounds.y / root->scaleY(), bounds.width / root->scaleX(),
                         bounds.height / root->scaleY()});
    }
    return areas;
}

namespace {

/// The building that the current lesson's words speak of; -1 for none.
int spokenBuildingType() {
    const Ref<TutorialCore> core = tutorial();
    const Ref<TutorialCtrl> machine = core ? core->tutorialCtrl() : nullptr;
    return machine && machine->currentStep() ? machine->currentStep()->markerBuilding() : -1;
}

} // namespace

std::optional<Rect> TutorialStation::spokenBuilding() const {
    const int type = spokenBuildingType();
    if (type < 0 || !mScene)
        return std::nullopt;
    const int slot = StationManager::getResIDbyBEID(type);
    const Ref<FXImage> picture = mScene->building(slot);
    if (!picture || !picture->getAbsoluteVisibility())
        return std::nullopt;
    return mScene->solidBounds(slot);
}

void TutorialStation::turnToSpokenBuilding() {
    const Ref<TutorialCore> core = tutorial();
    const Ref<TutorialCtrl> machine = core ? core->tutorialCtrl() : nullptr;
    const int step = machine ? machine->currentStepNumber() : -1;
    const int type = spokenBuildingType();
    if (!isPortrait() || type < 0 || step == mTurnedForStep || !mScene ||
        !mScene->isPlaced(StationManager::getResIDbyBEID(type)) || conductorAreas().empty())
        return;
    mTurnedForStep = step;
    turnTo(type);
}

void TutorialStation::turnTo(int buildingType) {
    const Ref<GameOverlayTutorial> overlay = hud();
    const Ref<TutorialHint> hint = overlay ? overlay->tutorialHint() : nullptr;
    const Ref<FXElement> label = mScene ? mScene->label(StationManager::getResIDbyBEID(buildingType)) : nullptr;
    double clearFrom = 0;
    const std::optional<double> head = hint ? hint->roomTop() : std::nullopt;
    const std::optional<double> words = hint ? hint->wordsRight() : std::nullopt;
    if (label && head && words && label->getAbsoluteBounds().bottom() > *head)
        clearFrom = *words / FXUI::getInstance()->scaleX();
    focusOn(buildingType, clearFrom);
}

void TutorialStation::update(double delta) {
    if (mBackToMap)
        mBackToMap->setVisible(!inStationLesson());
    turnToSpokenBuilding();
    // He stands over the scene as over the map, but the buildings' names move out from under him and his words.
    if (mScene && mScene->box())
        mScene->setCoveredAreas(conductorAreas());
    if (mScene && mScene->box()) {
        // The building that a lesson turns to stays near the middle, even where a label at the edge is cut.
        const Ref<FXUI> root = FXUI::getInstance();
        const double reach = root->getAbsoluteWidth() / root->scaleX() * TutorialStationRules::FOCUS_REACH;
        mScene->moveTo(TutorialStationRules::glide(mScene->box()->x(), mScene->restingX(mStationFocusXTarget, reach)));
    }
    TutorialScreen::update(delta);
}

void TutorialStation::dispose() {
    if (isDisposed())
        return;
    FXUI::getInstance()->lockMouse(false, true);
    mScene = kill(mScene);
    mBackToMap = nullptr;
    mStationManager = kill(mStationManager);
    if (const Ref<GameOverlayTutorial> overlay = hud(); overlay && !overlay->isClosing()) {
        overlay->setVisible(true);
        overlay->showCenterPositionButton(true);
        overlay->showTabBar(true);
    }
    showTutorialMap(true);
    TutorialScreen::dispose();
}
