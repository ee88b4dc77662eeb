/*
 * Fills the goods tab of a tutorial factory from constants, the factory's own type and texture,
 * and two tutorial properties. The constructor finds the factory and keeps its type in mResID,
 * which later picks the icons and decides whether the wood row appears. Once the layout has
 * loaded, onLoadComplete writes the figures, starts the countdown, removes what the lessons have
 * no use for and ends with the required goods. The countdown renews itself through its finished
 * event until dispose kills it. The tutorial's core may be absent, so each use of it has a
 * fallback.
 */
#include "tutorial/screens/factory/TutorialFactoryOverview.h"

#include "base/Clock.h"
#include "enums/vestrel/ResourceIDs.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/display/Image.h"
#include "screens/city/CityGoodsContainer.h"
#include "screens/factory/FactoryOverview.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/mapObjects/TutorialFactory.h"
#include "tutorial/region/RegionTutorial.h"
#include "tutorial/screens/factory/TutorialFactoryDetails.h"
#include "utils/timer/CountDown.h"

namespace {

constexpr const char* TITLE_PICTURE = "images/ImgTitleFactory00.atf";
/// How busy the lessons' factories are, as the game's server would report it.
constexpr FactoryOverview::Figures FIGURES = {.capacity = 1200, .occupancy = 36, .growth = 17};
constexpr int LEVEL = 1;
/// The seconds that a train waits at a factory of the lessons.
constexpr int WAITING_SECONDS = 10;

/// The wood in the boards factory's store.
constexpr CityGoodsContainer::Facts WOOD_NEEDED = {
    .resource = ResourceIDs::WOOD, .amount = 76, .limit = 1250, .trend = 0.3, .consumption = 0, .price = 42};

} // namespace

// Gives 1 to period for a positive period, and never 0 at the boundary: with a period of 60, an
// uptime of 125.7 leaves 60 - 125 % 60 = 55, and an uptime of 120 leaves the full 60.
int TutorialFactoryOverview::secondsToNextReckoning(int period, double uptimeSeconds) {
    // Also keeps the remainder below from dividing by zero when there is no period.
    if (period <= 0)
        return 0;
    return period - int(std::max(0.0, uptimeSeconds)) % period;
}

// The lookup reads mID, not id, which has been moved from by then; this relies on mID being
// declared before mFactory.
TutorialFactoryOverview::TutorialFactoryOverview(std::string id)
    : mID(std::move(id)), mFactory(TutorialFactoryDetails::findFactory(mID)) {
    // With no factory found, mResID stays 0, which showRequiredGoods treats like any factory that
    // takes no investments.
    if (mFactory)
        mResID = mFactory->getType();
    loadXML(sharedLayout("FactoryDetailsTabGoods"));
}

TutorialFactoryOverview::~TutorialFactoryOverview() = default;

// No separator is put in between, so the address must bring its own trailing slash.
std::string TutorialFactoryOverview::titleFile(const std::string& appURL) {
    return appURL + TITLE_PICTURE;
}

void TutorialFactoryOverview::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    if (tutorial) {
        const std::string title = titleFile(tutorial->appURL());
        // The callback holds its own copy of the title, as it may run after this block has ended.
        require<FXImage>("mImgTitle")->setPng(title, {this, [title] { TextureCache::keep(title); }});
    }
    const auto goods = require<FXListBox>("mLbRequiredGoods");
    goods->setAllowSelection(true);
    goods->setAllowSameSelection(true);
    FactoryOverview::Figures figures = FIGURES;
    figures.waitingTime = Locale::countdownWithoutHours(WAITING_SECONDS);
    FactoryOverview::showFigures(*this, figures);
    require("mImgLevel.mLabel")->setText(std::to_string(LEVEL));
    ResourceUtil::setIcon(require("mIcoGood"), mResID);
    if (const Ref<FXElement> icon = searchElementByName("mIcoFactory"))
        ResourceUtil::setIcon(icon, mResID);
    // Without a factory or a texture the layout's own picture stays.
    if (const Ref<Texture>& texture = mFactory ? mFactory->getTexture() : Ref<Texture>())
        require<FXImage>("mImgFactory")->setImage(make<Image>(texture));
    startCountdown();
    // The lessons' factories pass nothing on to one another.
    for (const char* name : {"mLbChaining", "mTextChaining", "mIcoChaining", "mTextHintChaining"})
        removeUnused(searchElementByName(name));
    // Nobody holds a share of the lessons' factories, so the figures end at the waiting time, with no empty band for
    // a majority's line below it.
    if (const Ref<FXElement> majority = searchElementByName("mTextMajority")) {
        // From here to the end of the block, this name means the line's parent element and hides
        // the Figures struct above.
        const Ref<FXElement> figures = majority->parent();
        const double below = figures ? figures->rawHeight() - majority->y() - majority->rawHeight() : 0;
        removeUnused(searchElementByName("mImgAssociation"));
        if (figures)
            figures->setHeight(majority->y() - below);
        removeUnused(majority);
    }
    // Must follow the list box's setup above, because at the other factories it removes that list
    // box.
    showRequiredGoods();
    invalidate();
}

// Runs once on loading and again whenever its own countdown finishes. Each run works out the
// remaining time afresh from the clock, so delays do not add up.
void TutorialFactoryOverview::startCountdown() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    const int period =
        tutorial ? tutorial->propertyManager()->getConstProperty("factory_calculate_next_latency").toInt() : 0;
    // The old countdown goes before the new one is made, so that only one writes to the timer's
    // text.
    kill(mCounter);
    mCounter = make<CountDown>(secondsToNextReckoning(period, double(nowMs()) / 1000), require("mTextTimer"));
    // The factory reckons again at once, and the next period begins.
    mCounter->addEventListener(CountDown::FINISHED_EVENT, {this, &TutorialFactoryOverview::startCountdown});
}

void TutorialFactoryOverview::showRequiredGoods() {
    if (mResID != TutorialFactoryDetails::INVESTABLE_TYPE) {
        removeUnused(searchElementByName("mLbRequiredGoods"));
        return;
    }
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    CityGoodsContainer::Facts wood = WOOD_NEEDED;
    const double growthPercent =
        tutorial ? tutorial->propertyManager()->getConstProperty("city_growth_minimum_resources_percent").toDouble()
                 : 0;
    // A percentage of 20, for example, would give 1250 * (1 - 0.2) = 1000; without a tutorial it
    // is 0 and the level equals the limit.
    wood.growthLevel = wood.limit * (1 - growthPercent / 100);
    // Looks the tutorial and its map up when it runs rather than holding on to them, and does
    // nothing if either is gone.
    const auto centreOnWood = [] {
        const Ref<TutorialCore> core = TutorialCore::existing();
        if (const Ref<RegionTutorial> map = core ? core->regionTutorial() : nullptr)
            map->centerOnObject(map->tutorialObject(TutorialProperties::MAPOBJECT_WOOD));
    };
    require<FXListBox>("mLbRequiredGoods")
        ->addRow(make<CityGoodsContainer>(getLocalLibrary(), wood, Callback<>(this, centreOnWood)));
    FactoryOverview::showSection(*this, "mTextRequiredGoods", "mTextHint", "mLbRequiredGoods", true);
    // Nobody else delivers here, so a row leads to no list of suppliers and the hint that says so stays out.
    require("mTextHint")->setVisible(false);
    require("mTextHint")->setHeight(0);
}

// The countdown is killed before the base class disposes of the screen, since its finished event
// would call startCountdown, which needs the tab's timer text.
void TutorialFactoryOverview::dispose() {
    mCounter = kill(mCounter);
    mFactory = nullptr;
    TutorialScreen::dispose();
}
