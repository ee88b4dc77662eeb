#include "tutorial/screens/research/TutorialTechTree.h"

#include "base/Numbers.h"
#include "manager/properties/IPropertyManager.h"
#include "rules/ItemIds.h"
#include "screens/base/Popup.h"
#include "screens/train/EngineView.h"
#include "screens/train/research/TechScreenDetail.h"
#include "screens/train/research/TechScreenOverview.h"
#include "screens/train/research/Techtree.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXUI.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/graphics3D/Graphics3DManager.h"
#include "tutorial/manager/TutorialAccount.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/manager/TutorialTrainUtils.h"
#include "tutorial/overlay/GameOverlayTutorial.h"
#include "tutorial/overlay/TutorialHint.h"
#include "tutorial/steps/TutorialStepIds.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int BOTTOM_BAR_HEIGHT = 104;
constexpr int LAST_ERA_TAB = 6;

Ref<TutorialCore> tutorial() {
    return TutorialCore::existing();
}

Ref<GameOverlayTutorial> hud() {
    const Ref<TutorialCore> core = tutorial();
    return core ? core->gameOverlay() : nullptr;
}

} // namespace

TutorialTechTree::TutorialTechTree(int) {
    loadXML(orientedLayout("TechTree"));
}

TutorialTechTree::~TutorialTechTree() = default;

std::string TutorialTechTree::backgroundFile(const std::string& appURL) {
    return appURL + (isPortrait() ? "images/ImgBackgroundResearchMOB.atf" : "images/ImgBackgroundResearch.atf");
}

std::vector<std::string> TutorialTechTree::pictureFiles(const std::string& appURL, const IPropertyManager& properties) {
    std::vector<std::string> files{backgroundFile(appURL), TechScreenBase::backgroundFile(appURL)};
    if (isPortrait()) // the overview's engines come from the atlas
        return files;
    for (const Value::Member& engine : properties.getProperty("const_trains").members()) {
        const int id = toInt32(parseNumber(engine.key));
        if (ItemIds::getType(id) == ItemIds::ITEM_TYPE_TRAIN && ItemIds::getEra(id) == 0)
            files.push_back(EngineView::pictureFile(appURL, id));
    }
    return files;
}

TechState TutorialTechTree::techStateOf(const TutorialAccount& account, int id, bool onOverview) {
    const bool researched = account.isTechResearched(id);
    const int cost = account.getResearchCost(id);
    const bool open = onOverview ? id < TutorialAccount::FIRST_LOCKED_UPGRADE && id != TutorialAccount::FIRST_COUPLING
                                 : account.isAllowedForResearch(id);
    return {.id = id, .allowed = open, .researched = researched, .invested = researched ? cost : 0, .max = cost};
}

void TutorialTechTree::onLoadComplete() {
    mMarker = require("mMarkerTab");
    mBG = require<FXImage>("bg");
    if (const Ref<GameOverlayTutorial> overlay = hud()) {
        overlay->showCenterPositionButton(false);
        overlay->showTabBar(false);
    }
    for (int era = 2; era <= LAST_ERA_TAB; ++era)
        require("mBtEra0" + std::to_string(era))->setEnable(false);
    const auto firstEra = require<FXRadioButton>("mBtEra01");
    firstEra->setButtonState(true);
    firstEra->setFixedState(true);
    removeUnused(searchElementByName("mActionBar"));
    if (isPortrait()) {
        // Over the eras' bar on the overview, and in the corner that an engine's page leaves him.
        standConductorAbove(require("mSubTabBar"));
        standConductorOnFloorOf(this);
    }
    updateCurrentStep();
    lockClose(mCurrentStep < TutorialStepIds::BACK_FROM_RESEARCH);
    mBG->setAlpha(0);
    mBackgroundFile = backgroundFile(appURL());
    mBG->setPng(mBackgroundFile, {this, &TutorialTechTree::onBackgroundLoaded});
    TutorialScreen::onLoadComplete();
}

void TutorialTechTree::onBackgroundLoaded() {
    TextureCache::keep(mBackgroundFile);
    showPage(OVERVIEW);
    mBG->setAlpha(1);
    // The background hides the whole map, whose trains go on under it: what lies under it is not drawn.
    if (const Ref<Graphics3DManager> host = Singleton<Graphics3DManager>::existing())
        host->addCover(mBG);
}

// The close lock

void TutorialTechTree::lockClose(bool locked) {
    if (const Ref<FXElement> close = searchElementByName(STD_CLOSE_BUTTON_NAME))
        close->setEnable(!locked);
}

void TutorialTechTree::update(double delta) {
    // The lesson that lets the tree go is the one that closes it; this is for a tree opened again later.
    if (isCloseLocked()) {
        updateCurrentStep();
        if (mCurrentStep >= TutorialStepIds::BACK_FROM_RESEARCH)
            lockClose(false);
    }
    if (mMarker && isPortrait())
        giveWayToConductor();
    TutorialScreen::update(delta);
}

void TutorialTechTree::onBack() {
    // As the back button does, the back key goes from an engine's page to the overview.
    if (mSelectedID != OVERVIEW) {
        showPage(OVERVIEW);
        FXUI::getInstance()->addCloseableScreen(this);
        return;
    }
    // The back key is the close button's other way, and a lesson that locks the one locks the other.
    if (isCloseLocked())
        return ignoreBackKey(*this);
    if (const Ref<GameOverlayTutorial> overlay = hud())
        overlay->showMap();
    else
        TutorialScreen::onBack();
}

// Pages

void TutorialTechTree::showPage(int engineID) {
    kill(mActiveTechScreen);
    mSelectedID = engineID;
    const bool isOverview = engineID == OVERVIEW;
    ITechPageSource& source = *this;
    if (isOverview)
        mActiveTechScreen = make<TechScreenOverview>(source, mSelectedEra);
    else
        mActiveTechScreen = make<TechScreenDetail>(source, engineID);
    registerEventListener(mActiveTechScreen, SCREEN_LOADED, {this, &TutorialTechTree::onPageLoaded});
    registerEventListener(mActiveTechScreen, SCREEN_DISPOSED, {this, &TutorialTechTree::onPageDisposed});
    registerEventListener(mActiveTechScreen, Techtree::GOTO_DETAIL_SCREEN, {this, &TutorialTechTree::onPageRequested});
    // A coupling leads nowhere in the tutorial.
    if (!isOverview)
        registerEventListener(mActiveTechScreen, Techtree::UPGRADE, {this, &TutorialTechTree::onUpgrade});
    require(STD_BACK_BUTTON_NAME)->setVisible(!isOverview);
    const Ref<FXElement> eras = require("mSubTabBar");
    eras->setVisible(isOverview);
    mMarker->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM, eras->visible() ? BOTTOM_BAR_HEIGHT : 0);
    mConductorRoom = 0;
}

void TutorialTechTree::giveWayToConductor() {
    const Ref<GameOverlayTutorial> overlay = hud();
    const Ref<TutorialHint> hint = overlay ? overlay->tutorialHint() : nullptr;
    const std::optional<double> head = hint ? hint->roomTop() : std::nullopt;
    const double scale = mMarker->getAbsoluteScaleY();
    if (!head || scale <= 0)
        return;
    // The page scrolls in a window that ends above him, and so much further that its foot comes out from under him.
    const Rect window = mMarker->getAbsoluteBounds();
    const double foot = window.bottom() + mConductorRoom * scale;
    const double room = std::max(0.0, (foot - *head) / scale);
    if (room != mConductorRoom) {
        mMarker->setPropertyAndInvalidate(PROPERTY_MARGIN_BOTTOM,
                                          mMarker->numberProperty(PROPERTY_MARGIN_BOTTOM) - mConductorRoom + room);
        mConductorRoom = room;
    }
    if (room <= 0) {
        mMarker->clearClipRect();
        return;
    }
    // It ends above the first engine or upgrade that it would cut in two, which it hides whole until scrolled to, and
    // then at the foot of the last that it shows whole, so that no line of the tree runs on to one that it hides.
    double clipFoot = foot - room * scale;
    bool cut = false;
    const std::function<void(const FXElement&)> endAboveCut = [&](const FXElement& element) {
        for (const Ref<FXElement>& child : element.getChildren()) {
            if (!child->visible())
                continue;
            const Rect bounds = child->getAbsoluteBounds();
            if (child.as<FXButton>()) {
                if (bounds.y < clipFoot && bounds.bottom() > clipFoot) {
                    clipFoot = std::max(window.y, bounds.y);
                    cut = true;
                }
                continue;
            }
            endAboveCut(*child);
        }
    };
    double lastWhole = window.y;
    const std::function<void(const FXElement&)> findLastWhole = [&](const FXElement& element) {
        for (const Ref<FXElement>& child : element.getChildren()) {
            if (!child->visible())
                continue;
            const Rect bounds = child->getAbsoluteBounds();
            if (!child.as<FXButton>())
                findLastWhole(*child);
            else if (bounds.bottom() <= clipFoot)
                lastWhole = std::max(lastWhole, bounds.bottom());
        }
    };
    // The item that the lesson points at comes up whole into it once, as the player cannot know it is there.
    const Ref<FXElement> awaited = overlay->arrowTargetElement();
    if (awaited && mActiveTechScreen && mActiveTechScreen->isDescendant(awaited) && mItemShown.get() != awaited.get()) {
        mItemShown = awaited;
        const double below = awaited->getAbsoluteBounds().bottom() - clipFoot;
        if (below > 0)
            mActiveTechScreen->scrollBy(-int(std::ceil(below / scale)));
    }
    if (mActiveTechScreen) {
        endAboveCut(*mActiveTechScreen);
        if (cut) {
            findLastWhole(*mActiveTechScreen);
            clipFoot = std::max(lastWhole, window.y);
        }
    }
    mMarker->setClipRect({0, 0, window.width, clipFoot - window.y});
}

void TutorialTechTree::onPageRequested(Event& event) {
    showPage(event.getParam().toInt());
}

void TutorialTechTree::onPageLoaded() {
    mBG->setAlpha(1);
    if (isPortrait())
        mMarker->addChild(mActiveTechScreen);
    else
        addChildAt(mActiveTechScreen, 1);
}

void TutorialTechTree::onPageDisposed() {
    releaseEventListeners(std::exchange(mActiveTechScreen, nullptr));
}

Ref<FXElement> TutorialTechTree::targetBtn() const {
    if (!mActiveTechScreen || !mActiveTechScreen->screenLoaded())
        return nullptr;
    return mActiveTechScreen->searchElementByName(mSelectedID == OVERVIEW ? OVERVIEW_TARGET : DETAIL_TARGET);
}

/// Nothing is spent here: the lesson's reward researches the technology, and the page only shows it again.
void TutorialTechTree::onUpgrade(Event& event) {
    const int techID = event.getParam()["value"].toInt();
    const Ref<TutorialCore> core = tutorial();
    const Ref<TutorialAccount> account = core ? core->tutorialAccount() : nullptr;
    if (!account)
        return;
    if (std::min(account->getResearchCost(techID), account->research()) == 0)
        Popup::showPopup("IDS_NO_RESEARCH_POINTS");
    if (mActiveTechScreen)
        mActiveTechScreen->updateTechScreen();
}

// The frame's buttons, which the lessons do not wait for

void TutorialTechTree::onButtonClick(FXButton& button) {
    if (button.hasName(STD_BACK_BUTTON_NAME)) {
        showPage(OVERVIEW);
    } else if (button.hasName(STD_CLOSE_BUTTON_NAME)) {
        if (const Ref<GameOverlayTutorial> overlay = hud())
            overlay->showMap();
    }
}

// What the pages show

TechState TutorialTechTree::techState(int id, bool onOverview) const {
    const Ref<TutorialCore> core = tutorial();
    const Ref<TutorialAccount> account = core ? core->tutorialAccount() : nullptr;
    return account ? techStateOf(*account, id, onOverview) : TechState{.id = id};
}

const char* TutorialTechTree::upgradesMark(int engineID) const {
    const Ref<TutorialCore> core = tutorial();
    const Ref<TutorialAccount> account = core ? core->tutorialAccount() : nullptr;
    const ValueList upgrades = TutorialTrainUtils::getInstance()->getUpgradesByTrain(engineID).items();
    const auto researched = std::ranges::count_if(
        upgrades, [&account](const Value& row) { return account && account->isTechResearched(row["ID"].toInt()); });
    if (researched == std::ssize(upgrades))
        return "SpriteUIIndicatorGreen";
    return researched == 0 ? "SpriteUIIndicatorRed" : "SpriteUIIndicatorYellow";
}

const IPropertyManager& TutorialTechTree::properties() const {
    return *tutorial()->propertyManager();
}

const std::string& TutorialTechTree::appURL() const {
    return tutorial()->appURL();
}

void TutorialTechTree::onPageTap(FXButton& button) {
    reportToTutorial(button);
}

void TutorialTechTree::dispose() {
    if (isClosing())
        return;
    if (const Ref<GameOverlayTutorial> overlay = hud(); overlay && !overlay->isDisposed()) {
        overlay->showCenterPositionButton(true);
        overlay->showTabBar(true);
    }
    mActiveTechScreen = kill(mActiveTechScreen);
    mMarker = nullptr;
    if (const Ref<Graphics3DManager> host = Singleton<Graphics3DManager>::existing(); host && mBG)
        host->removeCover(*mBG);
    mBG = nullptr;
    TutorialScreen::dispose();
}
