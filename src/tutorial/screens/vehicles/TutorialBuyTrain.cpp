/*
 * Fills the game's engine purchase layout with one fixed engine at a fixed price and takes out or
 * disables what would offer a choice. The constructor settles the background's file name before
 * the layout loads; onLoadComplete() then requests the picture, trims the controls and has
 * showEngine() fill in the rest. Engine picture and background arrive through callbacks, so the
 * screen is usable before either is there. A tap on the buy button only adds a message here and
 * then goes to the base class.
 */
#include "tutorial/screens/vehicles/TutorialBuyTrain.h"

#include "manager/interfaces/SMSData.h"
#include "manager/properties/IPropertyManager.h"
#include "platform/display/Texture.h"
#include "region/objects/MapObject.h"
#include "region/trains/TrainProperties.h"
#include "screens/controls/ValueControl.h"
#include "screens/overlay/SMSWidget.h"
#include "screens/train/EngineView.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/TextureCache.h"
#include "system/lang/Locale.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"
#include "tutorial/region/RegionTutorial.h"

namespace {

// Counted from zero, whereas the era buttons and the shown text count from one: era 0 belongs to
// mBtEra1 and is displayed as 1.
constexpr int FIRST_ERA = 0;
constexpr int LAST_ERA_BUTTON = 6;
/// The first engine as the showroom presents it.
constexpr EngineFigures FIRST_ENGINE{.waggons = 2, .speed = 50, .reliability = 40, .acceleration = 7};

std::string appURL() {
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    return tutorial ? tutorial->appURL() : std::string();
}

} // namespace

// The name is stored because request, confirmation and release of the texture must all use the
// same one.
TutorialBuyTrain::TutorialBuyTrain(bool) : mBg(backgroundFile(appURL())) {
    loadXML(orientedLayout("TrainBuy"));
}

std::string TutorialBuyTrain::backgroundFile(const std::string& appURL) {
    // An empty name stands for no picture; onLoadComplete() requests none in portrait.
    return isPortrait() ? std::string() : EngineView::showroomPicture(appURL);
}

void TutorialBuyTrain::onLoadComplete() {
    TutorialScreen::onLoadComplete();
    if (!isPortrait()) {
        require("mGroupBackground")->setVisible(false);
        TextureCache::request(mBg, {this, &TutorialBuyTrain::onBackgroundLoaded}, false);
    }
    mVC = registerChild(make<ValueControl>(require("mStepperAmount"), 1, 1, 1, 1));
    // Hidden until its picture has arrived; the callback in showEngine() makes it visible.
    require("mImgTrainCur")->setVisible(false);
    for (int era = 2; era <= LAST_ERA_BUTTON; ++era)
        require("mBtEra" + std::to_string(era))->setEnable(false);
    const Ref<FXElement> firstEra = require("mBtEra1");
    firstEra->setState("selected");
    // The state has to be set first, as fixing it holds the button in the look it has at that
    // moment.
    firstEra->setFixedState(true);
    // Other engines, liveries, upgrades, gold and the home city belong to the running game.
    for (const char* name : {"mBtPrevious", "mBtNext", "mImgLocked", "mLbSeries", "mBtBuyMTX", "mHint", "mTextUpgrades",
                             "mLbUpgrades", "mTextSeriesHead", "mTextHintSeries", "mBtHelp"})
        removeUnused(searchElementByName(name));
    // showEngine() writes to this button, so it must be found before that call.
    mBuyBtn = require("mBtBuy");
    showEngine();
}

void TutorialBuyTrain::showEngine() {
    const auto picture = require<FXImage>("mImgTrainCur");
    // The callback puts opacity, position and scale back to their plain values before showing the
    // element, so nothing left over from the layout or an earlier display distorts the picture.
    EngineView::showPicture(picture, appURL(), ENGINE, {this, [this] {
                                                            const Ref<FXElement> shown = require("mImgTrainCur");
                                                            shown->setAlpha(1);
                                                            shown->setX(0);
                                                            shown->setScaleX(1);
                                                            shown->setScaleY(1);
                                                            shown->setVisible(true);
                                                        }});
    require("mTextName")->setText(TrainProperties::getName(ENGINE));
    require("mGroupHeader.mTextSeries")->setText(TrainProperties::getSeries(ENGINE));
    require("mTextRessources")->setText(translate("IDS_INDIC_EPOCH", {FIRST_ERA + 1}));
    const Ref<TutorialCore> tutorial = TutorialCore::existing();
    // Goods and traits come from the tutorial's property manager; without a running tutorial they
    // are left out, while name, figures and price are still filled in.
    if (tutorial) {
        EngineView::showGoods(*this, tutorial->propertyManager()->getProperty("const_factories"), FIRST_ERA, false);
        EngineView::showTraits(*this, tutorial->propertyManager()->getProperty("const_trains", ENGINE));
    }
    // Looked up with a search instead of require(), so a layout without this label or the info
    // text below is accepted.
    if (const Ref<FXElement> label = searchElementByName("mTextLabelRessources"))
        label->setText(translate("IDS_TRANSPORTABLE_RESOURCES"));
    if (const Ref<FXElement> info = searchElementByName("mTextInfo"))
        info->setText(translate("IDS_INFO_NAME_" + std::to_string(ENGINE)));
    EngineView::showFigures(*this, FIRST_ENGINE);
    require("mTextPrice")->setText(Locale::currency(mPrice));
    // The engine goes to the home town: the tutorial has one town.
    require("mBtCity")->setEnable(false);
    const Ref<RegionTutorial> map = tutorial ? tutorial->regionTutorial() : nullptr;
    if (const Ref<MapObject> town = map ? map->tutorialObject(TutorialProperties::MAPOBJECT_CITY) : nullptr)
        require("mTextCity")->setLiteralText(town->getShortName());
    mBuyBtn->setEnable(true);
    mBuyBtn->setText(translate("IDS_BUY_VALUE", {Locale::currency(mPrice)}));
}

void TutorialBuyTrain::onBackgroundLoaded(const Ref<Texture>& texture) {
    // The picture may arrive when the screen is already closing; it is then neither kept nor
    // confirmed.
    if (isClosing())
        return;
    // Holding the texture also marks it as confirmed, which dispose() relies on.
    mBackground = texture;
    TextureCache::confirmTexture(mBg);
    EngineView::showShowroom(*this, texture);
}

void TutorialBuyTrain::onResize() {
    TutorialScreen::onResize();
    EngineView::fitShowroom(*this, mBackground);
}

void TutorialBuyTrain::onButtonClick(FXButton& button) {
    // The message is added before the base class handles the tap, and no money is taken in this
    // method.
    if (button.hasName("mBtBuy"))
        if (const Ref<TutorialCore> tutorial = TutorialCore::existing(); tutorial && tutorial->tutorialSMSWidget())
            tutorial->tutorialSMSWidget()->addSMS(SMSData::NOTIFICATION_TRAIN_BOUGHT);
    TutorialScreen::onButtonClick(button);
}

void TutorialBuyTrain::dispose() {
    // Only a background that arrived and was confirmed is given back; in portrait, or before
    // loading has finished, mBackground is null and the cache is left alone. The exchange also
    // keeps a second call from releasing it twice.
    if (std::exchange(mBackground, nullptr))
        TextureCache::disposeTexture(mBg);
    mVC = nullptr;
    mBuyBtn = nullptr;
    TutorialScreen::dispose();
}
