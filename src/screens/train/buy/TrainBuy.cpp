/*
 * Runs the browsing side of the showroom: it lists an era's engines, shows the selected one with
 * its skins, upgrades and figures, and lets the player choose the home city. A change of engine or
 * era ends in selectEngine(), which resets the skin and the property row before showEngine()
 * redraws everything that depends on them. Changing the skin, an upgrade or the amount takes a
 * shorter path that ends in updateOrder(). The engine and city lists are built in the constructor,
 * before the layout is loaded, because onLoadComplete() already needs the selected era and index.
 */
#include "screens/train/buy/TrainBuy.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/ProfileManager.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/ItemIDUtil.h"
#include "manager/train/SkinController.h"
#include "manager/train/TechManager.h"
#include "platform/display/Texture.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "region/tracks/TrackManager.h"
#include "region/trains/TrainProperties.h"
#include "screens/controls/FilterScreen.h"
#include "screens/controls/ValueControl.h"
#include "screens/train/EngineCarousel.h"
#include "screens/train/EngineView.h"
#include "screens/train/upgrades/TrainBuyUpgradeContainer.h"
#include "screens/utils/ListBoxCells.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/TextureCache.h"

#include <algorithm>

namespace {

constexpr int FILTER_TOWN = 0;
constexpr double SKIN_LIST_HEIGHT = 120;
constexpr double SKIN_HEAD_HEIGHT = 64;
constexpr double SKIN_HINT_HEIGHT = 64;
constexpr double UPGRADES_HEAD_HEIGHT = 88;

// Request, confirmation and disposal all take the address from here, so they name the same
// texture.
std::string showroomPicture() {
    return EngineView::showroomPicture(core()->appURL());
}

Value cityChoice(const City& city) {
    return Value::record({{"label", city.getName()}, {"type", FILTER_TOWN}, {"ID", city.getID()}});
}

} // namespace

TrainBuy::TrainBuy(bool next) {
    listEngines(core()->gameManager()->getEra());
    listCities();
    // The index wraps, so if the best researched engine is the era's last one, the screen opens on
    // the first.
    if (next)
        mTrainIdx = getNextIdx();
    loadXML(orientedLayout("TrainBuy"));
}

TrainBuy::~TrainBuy() = default;

// Leaves mSkin and mTrainProperties on the engine shown before, so selectEngine() has to follow
// once the screen is loaded.
void TrainBuy::listEngines(int era) {
    mEraSelected = era;
    mTrainTypes.clear();
    for (const Value& engine : core()->propertyManager()->getProperty("const_trains").items()) {
        if (ItemIds::getEra(engine["ID"].toInt()) == era)
            mTrainTypes.push_back(engine["ID"].toInt());
    }
    std::ranges::sort(mTrainTypes);
    mTrainIdx = 0;
    // Each researched engine overwrites the index, so the one with the highest ID wins: if the
    // first two of five are researched, the index ends at 1. With none researched it stays 0.
    for (int index = 0; index < int(mTrainTypes.size()); ++index) {
        if (core()->techManager()->isTechnologyResearched(mTrainTypes[index]))
            mTrainIdx = index;
    }
}

// The home city comes first and is preselected. The loop skips it so that it is not listed twice,
// and takes other cities only if they are connected by track.
void TrainBuy::listCities() {
    const Ref<City> home = core()->objectManager()->getCity(core()->profileManager()->getLocationID());
    mSelectedCity = cityChoice(*home).set("extraIcon", "Icons/IcoCity-64");
    mBtFilterItems = {mSelectedCity};
    for (const Ref<City>& city : core()->objectManager()->getCitiesSortByType()) {
        if (city != home && core()->trackManager()->isConnected(city->getID()))
            mBtFilterItems.push_back(cityChoice(*city));
    }
}

void TrainBuy::onLoadComplete() {
    Screen::onLoadComplete();
    // Has to be set before selectEngine() below, which already reserves coupons from it. This is a
    // working copy: sendOrder() finds the coupons used by comparing it with the profile's count.
    mNumCoupons = core()->profileManager()->getUpgradeCoupon();
    // Must exist before the first showEngine(), since purchase() reads the amount from it.
    // limitAmount() then sets the real range.
    mVC = registerChild(make<ValueControl>(require("mStepperAmount"), 1, 1, 1, 1));
    registerEventListener(mVC, ValueControl::VALUE_CHANGED, {this, &TrainBuy::updateOrder});

    mCarousel = registerChild(make<EngineCarousel>(*this, "mImgTrainCur", core()->appURL()));
    registerEventListener(mCarousel->picture(), SWYPE_LEFT, {this, &TrainBuy::next});
    registerEventListener(mCarousel->picture(), SWYPE_RIGHT, {this, &TrainBuy::previous});

    for (int era = 0; era <= GameManager::LAST_ERA; ++era) {
        // Tabs are numbered from 1 and eras from 0, so mBtEra1 carries era 0.
        const auto tab = require<FXRadioButton>("mBtEra" + std::to_string(era + 1));
        tab->setData(Value::record({{"era", era}}));
        tab->setButtonState(era == mEraSelected);
    }
    if (!isPortrait())
        TextureCache::request(showroomPicture(), {this, &TrainBuy::onBackgroundLoaded}, false);
    selectEngine(mTrainIdx);
}

// The texture may arrive when the screen is already closing; it is then not stored. A set
// mBackground is what tells dispose() that there is a confirmed texture to give back.
void TrainBuy::onBackgroundLoaded(const Ref<Texture>& texture) {
    if (isClosing())
        return;
    mBackground = texture;
    TextureCache::confirmTexture(showroomPicture());
    EngineView::showShowroom(*this, texture);
}

void TrainBuy::onResize() {
    Screen::onResize();
    // mBackground can still be null here, as long as the picture has not arrived or was not
    // requested.
    EngineView::fitShowroom(*this, mBackground);
}

// Browsing

int TrainBuy::getNextIdx() const {
    // Wraps at the end: with 5 engines, 4 leads to 0. The era must have at least one engine, or
    // the remainder would divide by zero.
    return (mTrainIdx + 1) % int(mTrainTypes.size());
}

int TrainBuy::getPrevIdx() const {
    // At index 0 the size takes the place of the index, so with 5 engines 0 leads to 4.
    return (mTrainIdx == 0 ? int(mTrainTypes.size()) : mTrainIdx) - 1;
}

void TrainBuy::next() {
    selectEngine(getNextIdx());
}

void TrainBuy::previous() {
    selectEngine(getPrevIdx());
}

// Drops a chosen skin, because mSkin starts again as the engine's own ID. The property row is
// loaded only here, so price and slots stay those of the engine whichever skin is picked later.
void TrainBuy::selectEngine(int index) {
    mTrainIdx = index;
    mSkin = engineID();
    mTrainProperties = ItemIDUtil::getConstData(mSkin);
    showEngine();
}

void TrainBuy::showEngine() {
    // Price and amount in this snapshot still stem from the engine shown before; only the flags
    // are used below.
    const EnginePurchase engine = purchase();
    mCarousel->show(mSkin, mTrainTypes[getNextIdx()], mTrainTypes[getPrevIdx()]);
    require("mImgLocked")->setVisible(!engine.isResearched && !engine.isBonusTrain);
    require("mTextName")->setText(TrainProperties::getName(mSkin));
    require("mTextCity")->setText(mSelectedCity["label"].toString());
    require("mTextRessources")->setText(translate("IDS_INDIC_EPOCH", {mEraSelected + 1}));
    require("mTextLabelRessources")
        ->setText(engine.isPassengerTrain ? translate("IDS_TRANSPORTABLE_PASSENGERS")
                  : mEraSelected == 0     ? translate("IDS_TRANSPORTABLE_RESOURCES")
                                          : translate("IDS_ADDITIONAL_RESOURCES", {mEraSelected}));
    EngineView::showGoods(*this, core()->propertyManager()->getProperty("const_factories"), mEraSelected,
                          engine.isPassengerTrain);
    EngineView::showTraits(*this, mTrainProperties);
    showSkins();
    showSkinTexts();
    // From here the order matters: the figures read the ticks of the new upgrade rows, and the
    // amount has to be cut to the new limit before updateOrder() prices it.
    updateTechs();
    showFigures();
    limitAmount();
    updateOrder();
}

void TrainBuy::showFigures() {
    const EngineFigures base = EngineFigures::ofEngine(mTrainProperties);
    // Starts from the plain engine each time, so an upgrade that was unticked leaves nothing
    // behind, and the untouched base serves as the comparison for the gains.
    EngineFigures figures = base;
    for (const auto& upgrade : tickedUpgrades())
        figures.addUpgrade(upgrade->type(), upgrade->effect());
    EngineView::showFigures(*this, figures);
    EngineView::highlightGains(*this, figures, base);
}

// Skins

void TrainBuy::showSkins() {
    const bool hasSkins = !ItemIds::isBonusTrain(engineID());
    const auto list = require<FXListBox>("mLbSeries");
    list->clearData();
    // For a bonus engine the list, its heading and its hint are folded away together.
    EngineView::unfold(*list, hasSkins, SKIN_LIST_HEIGHT);
    EngineView::unfold(*require("mTextSeriesHead"), hasSkins, SKIN_HEAD_HEIGHT);
    EngineView::unfold(*require("mTextHintSeries"), hasSkins, SKIN_HINT_HEIGHT);
    if (!hasSkins)
        return;

    const Ref<FXElement> row = createElement("tContainerSkinRow");
    list->addRow(row);
    const std::vector<TrainSkin> skins = core()->skinCtrl()->getSkinsByTrainID(engineID());
    // The row has a fixed number of cells, so skins beyond it are not shown. Cells without a skin
    // keep the state that the layout gives them.
    for (int index = 0; index < std::min(int(skins.size()), row->getNumChildren()); ++index) {
        const int skinID = skins[index].skinID;
        const auto cell = row->require<FXRadioButton>("tContainerSkin0" + std::to_string(index));
        cell->setData(Value::record({{"skinID", skinID}}));
        cell->setVisible(true);
        cell->setButtonState(skinID == mSkin);
        cell->require("mIcoLocked")->setVisible(!core()->skinCtrl()->hasTrainSkin(skinID));
        EngineView::showPicture(cell->require<FXImage>("mImgTrain"), core()->appURL(), skinID);
    }
}

void TrainBuy::showSkinTexts() {
    require("mGroupHeader.mTextSeries")->setText(TrainProperties::getSeries(mSkin));
    require("mTextInfo")->setText("IDS_INFO_NAME_" + std::to_string(mSkin));
}

// Figures, upgrades and the amount limit depend on the engine and stay as they are. The order is
// renewed because an unowned skin changes the offer from the engine to the skin.
void TrainBuy::selectSkin(int skinID) {
    mSkin = skinID;
    mCarousel->showCurrent(mSkin);
    showSkinTexts();
    updateOrder();
}

// Upgrades

void TrainBuy::updateTechs() {
    // The rows are built anew, so ticks set on the old ones are gone afterwards.
    killArray(mUpgrades);
    const auto list = require<FXListBox>("mLbUpgrades");
    list->clearData();

    ValueList upgrades = core()->techManager()->getTrainUpgradesByType(engineID(), true);
    std::ranges::copy(core()->techManager()->getTrainUpgradesByType(engineID(), false), std::back_inserter(upgrades));
    EngineView::unfold(*require("mTextUpgrades"), !upgrades.empty(), UPGRADES_HEAD_HEIGHT);

    ListBoxCells cells(*this, list, "tContainerUpgradeRow");
    for (const Value& upgrade : upgrades) {
        mUpgrades.push_back(make<TrainBuyUpgradeContainer>(cells.next(), upgrade["ID"].toInt(), UpgradeTarget{}, this));
        registerEventListener(mUpgrades.back(), TrainBuyUpgradeContainer::UPDATE_EVENT,
                              {this, &TrainBuy::onUpgradeTicked});
    }
    list->setHeight(list->getOffsetY());
}

// Does not go through showEngine(), which would rebuild the rows and lose the tick that was just
// set.
void TrainBuy::onUpgradeTicked() {
    showFigures();
    updateOrder();
}

// Filters a copy, so mUpgrades keeps its rows and the result keeps their order on the screen.
TrainBuy::Upgrades TrainBuy::tickedUpgrades() const {
    Upgrades ticked = mUpgrades;
    std::erase_if(ticked, [](const auto& upgrade) { return !upgrade->selected(); });
    return ticked;
}

// The home city

void TrainBuy::openCityChooser() {
    kill(mFilterScreen);
    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setItems(mBtFilterItems);
    const auto isHome = [this](const Value& city) { return city["ID"] == mSelectedCity["ID"]; };
    // The position of the selected city in the list; before any choice that is the home city at 0.
    mFilterScreen->setDefaultItem(int(std::ranges::find_if(mBtFilterItems, isHome) - mBtFilterItems.begin()));
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &TrainBuy::onCityChosen});
    addChild(mFilterScreen);
}

// Neither the price nor the conditions depend on the city, so the order is not recalculated;
// sendOrder() picks up the ID.
void TrainBuy::onCityChosen(Event& event) {
    mSelectedCity = event.getParam();
    require("mTextCity")->setText(mSelectedCity["label"].toString());
    mFilterScreen = kill(mFilterScreen);
}

// Input

void TrainBuy::onButtonClick(FXButton& button) {
    if (button.hasName("mBtNext"))
        next();
    else if (button.hasName("mBtPrevious"))
        previous();
    else if (button.hasName("mBtCity"))
        openCityChooser();
    else if (button.hasName("mBtBuy"))
        askForMoney();
    else if (button.hasName("mBtBuyMTX"))
        askForGold();
    // The base class gets the click as well, even if a branch above has handled it.
    Screen::onButtonClick(button);
}

// Era tabs and skin cells arrive here alike and are told apart by the key that was stored in their
// data. For a tab, listEngines() has already moved mTrainIdx to the new era's best researched
// engine.
void TrainBuy::onRadioButtonClick(FXRadioButton& radio) {
    if (radio.data().has("era")) {
        listEngines(radio.data()["era"].toInt());
        selectEngine(mTrainIdx);
    } else if (radio.data().has("skinID")) {
        selectSkin(radio.data()["skinID"].toInt());
    }
}

void TrainBuy::onImageClick(FXImage& image) {
    if (image.hasName("mHint"))
        followHint();
}

void TrainBuy::dispose() {
    mFilterScreen = kill(mFilterScreen);
    killArray(mUpgrades);
    // Clearing the member in the same step gives the texture back once, even if dispose() runs
    // again.
    if (std::exchange(mBackground, nullptr))
        TextureCache::disposeTexture(showroomPicture());
    Screen::dispose();
}
