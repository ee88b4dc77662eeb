/*
 * Lets the player choose a good to be marked on the map and switch the track and city layers. A
 * choice from the goods row or from the separate filter list ends in choose, which stores the
 * good, refreshes the schedule dialog and fills the map's icon layer. Switch states and the good
 * can be set before the layout has loaded, because they are kept in members and applied in
 * onLoadComplete. From then until dispose, update places the controls anew each frame, above the
 * tab bar and beside an open feature screen.
 */
#include "screens/overlay/MinimapFilter.h"

#include "manager/core/Core.h"
#include "manager/core/MainZarventhal.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/properties/IPropertyManager.h"
#include "region/Region2D.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "system/UI/fxUI/FXUI.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr double UNAVAILABLE_SWITCH_ALPHA = 0.66;

/// The goods of the eras so far, by id.
std::vector<int> goodsOfTheEra() {
    // Keeps the rows with a positive id whose first era has been reached: in era 2, rows with
    // firstEra 1 and 2 stay and one with 3 is left out. Sorting gives the goods row and the filter
    // list the same order.
    std::vector<int> goods;
    const int era = core()->gameManager()->getEra();
    for (const auto& [key, row] : core()->propertyManager()->getProperty("const_factories").members()) {
        if (row["ID"].toInt() > 0 && row["firstEra"].toInt() <= era)
            goods.push_back(row["ID"].toInt());
    }
    std::ranges::sort(goods);
    return goods;
}

void showSwitch(const Ref<FXSwitch>& element, bool on) {
    // The element is null until the layout has loaded; the setters that call this have already
    // stored the state by then.
    if (element && element->getSwitchState() != on)
        element->setSwitchState(on);
}

void allowSwitch(const Ref<FXSwitch>& element, bool enable) {
    if (!element)
        return;
    element->setClickable(enable);
    element->setAlpha(enable ? 1 : UNAVAILABLE_SWITCH_ALPHA);
}

// The pointer is borrowed from the region. Callers ask for it again each time instead of keeping
// it, and must expect null.
IScheduleDialog* openScheduleDialog() {
    const Ref<Region2D> region = core()->region2D();
    return region ? region->scheduleDialog() : nullptr;
}

} // namespace

MinimapFilter::MinimapFilter(bool showGoodsRow) : mShowGoodsRow(showGoodsRow) {
    loadXML(orientedLayout("Minimap"));
}

void MinimapFilter::onLoadComplete() {
    Screen::onLoadComplete();
    mTrackSwitch = search<FXSwitch>("mSwitchTracks");
    mCitySwitch = search<FXSwitch>("mSwitchCity");
    showSubTabBar(mShowGoodsRow);
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    hud->showChat(false);
    MainZarventhal::getInstance()->showMap(true);
    mTabBar = hud->getTabBar();
    registerEventListener(hud, AbstractGameOverlay::ADDITIONAL_SCREEN_IS_SET,
                          {this, &MinimapFilter::watchFeatureScreen});
    watchFeatureScreen();
    // Brings the switches in line with whatever the setters stored before the layout was there.
    showSwitchStates();
    if (!mShowGoodsRow)
        return;
    if (const Ref<FXListBox> list = search<FXListBox>("mLbContent")) {
        fillGoodsRow(*list);
        setActiveButton(mChosenGood);
    } else {
        choose(mChosenGood);
    }
}

void MinimapFilter::dispose() {
    // A second call ends here, so the chat is not shown twice and the filter is not closed twice.
    if (isClosing())
        return;
    const Ref<Region2D> region = core()->region2D();
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    if (region && !region->scheduleMode() && hud && !hud->isClosing())
        hud->showChat(true, true);
    // The good is reset before the schedule is refreshed, so that getFilterResource already
    // answers 0 during the refresh.
    mChosenGood = 0;
    closeGoodsFilter();
    refreshSchedule();
    // Without the tab bar, update no longer calls place.
    mTabBar = mTrackSwitch = mCitySwitch = nullptr;
    mFeatureScreen = nullptr;
    Screen::dispose();
}

void MinimapFilter::fillGoodsRow(FXListBox& list) {
    const auto addChoice = [&](int good) {
        const auto radio = createElement<FXRadioButton>("tUIFSSelectionControl");
        // The name is the only link between a button and its good: setActiveButton searches by it
        // and onRadioButtonClick reads the number back from it. The choice of no good is therefore
        // named "-1".
        radio->setName(std::to_string(good));
        list.add(radio);
        return radio->require("mIcon");
    };
    addChoice(NO_GOOD)->setImage("Icons/IcoGoodsNone");
    for (const int good : goodsOfTheEra())
        ResourceUtil::setIcon(addChoice(good), good);
}

void MinimapFilter::setActiveButton(int good) {
    if (!mShowGoodsRow)
        return;
    // Stored before the row is searched, so a good for which the row has no button is still
    // remembered. Without a list, as before loading, choose does the work directly.
    mChosenGood = good;
    if (const Ref<FXListBox> list = search<FXListBox>("mLbContent")) {
        const Ref<FXRadioButton> radio = list->search<FXRadioButton>(std::to_string(good));
        if (!radio)
            return;
        radio->mouseUp();
        list->focusElementX(list->getRowIndex(radio));
        refreshSchedule();
    } else {
        choose(good);
    }
}

void MinimapFilter::choose(int good) {
    mChosenGood = good;
    if (const Ref<FXElement> icon = searchElementByName("mImgChosenGood"))
        icon->setImage(good > 0 ? ResourceUtil::getIconName(good) : "Icons/IcoGoodsNone");
    refreshSchedule();
    core()->region2D()->fillIconLayer(good);
}

void MinimapFilter::showSubTabBar(bool show) {
    if (const Ref<FXElement> goodsRow = searchElementByName("mSubTabBar"))
        goodsRow->setVisible(show);
}

bool MinimapFilter::getTrackSwitcherCondition() const {
    return mTrackSwitch && mTrackSwitch->getSwitchState();
}

bool MinimapFilter::getCitySwitcherCondition() const {
    return mCitySwitch && mCitySwitch->getSwitchState();
}

void MinimapFilter::setRailSwitcherState(bool state) {
    mTrackSwitchState = state;
    showSwitch(mTrackSwitch, state);
}

void MinimapFilter::setCitySwitcherState(bool state) {
    mCitySwitchState = state;
    showSwitch(mCitySwitch, state);
}

void MinimapFilter::setTrackSwitcherAvailability(bool enable) {
    mTrackSwitchAvailable = enable;
    allowSwitch(mTrackSwitch, enable);
}

void MinimapFilter::setCitySwitcherAvailability(bool enable) {
    mCitySwitchAvailable = enable;
    allowSwitch(mCitySwitch, enable);
}

void MinimapFilter::showSwitchStates() {
    // Each setter gets its own stored value back; the point of the call is its effect on the
    // switch, which may only now exist.
    setRailSwitcherState(mTrackSwitchState);
    setCitySwitcherState(mCitySwitchState);
    setTrackSwitcherAvailability(mTrackSwitchAvailable);
    setCitySwitcherAvailability(mCitySwitchAvailable);
}

void MinimapFilter::onButtonClick(FXButton& button) {
    if (button.name() == "mBtFilter" && !mGoodsFilter)
        openGoodsFilter();
}

void MinimapFilter::onRadioButtonClick(FXRadioButton& radio) {
    // Only -1 and positive ids count as choices. The 0 that stands for a disposed filter is turned
    // down.
    if (const int good = toInt32(parseLeadingInteger(radio.name())); good == NO_GOOD || good > 0)
        choose(good);
}

void MinimapFilter::onSwitchClick(FXSwitch& element) {
    const Ref<Region2D> region = core()->region2D();
    if (mTrackSwitch == &element)
        element.getSwitchState() ? region->showTrackBuyLayer() : region->hideTrackBuyLayer();
    else
        element.getSwitchState() ? region->showCityLayerGoods() : region->hideCityLayerGoods();
}

void MinimapFilter::openGoodsFilter() {
    mGoodsFilter = make<FilterScreen>();
    ValueList entries;
    for (const int good : goodsOfTheEra()) {
        // The number of entries so far is the index the chosen good is about to get: with goods 1,
        // 2 and 5 and 5 chosen, two entries exist, so the default is 2. With no good chosen, no
        // default is set.
        if (good == mChosenGood)
            mGoodsFilter->setDefaultItem(int(entries.size()));
        entries.push_back(Value::record({{"label", translate(fmt::format("IDS_RESS_{:03}", good))},
                                         {"ID", good},
                                         {"extraIcon", ResourceUtil::getIconName(good)}}));
    }
    mGoodsFilter->setItems(std::move(entries));
    registerEventListener(mGoodsFilter, FilterScreen::ITEM_IS_CHOSEN, {this, &MinimapFilter::onGoodChosen});
    // The filter may also be closed by other means than a choice, and the reference to it has to
    // go then too.
    registerEventListener(mGoodsFilter, SCREEN_DISPOSED, {this, &MinimapFilter::closeGoodsFilter});

    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // The list goes on top of the whole UI when there is a schedule dialog, otherwise onto the
    // active feature screen, and becomes a screen of its own only when there is neither.
    if (openScheduleDialog()) {
        FXUI::getInstance()->addChild(mGoodsFilter);
    } else if (const Ref<FXScreen> host = hud->activeScreen()) {
        // Whether the host was hidden must be noted before the host is shown, because
        // closeGoodsFilter uses it to hide the host again.
        mUncoveredHost = !host->getAbsoluteVisibility();
        host->addChild(mGoodsFilter);
        hud->showScreenForSmartphone(true);
    } else {
        hud->addScreen(mGoodsFilter);
    }
}

void MinimapFilter::onGoodChosen(Event& event) {
    choose(event.getParam()["ID"].toInt());
    closeGoodsFilter();
}

void MinimapFilter::closeGoodsFilter() {
    // Clearing the member first makes a nested call, or one from the filter's own disposal,
    // harmless: it finds null and returns.
    const Ref<FilterScreen> filter = std::exchange(mGoodsFilter, nullptr);
    if (!filter)
        return;
    releaseEventListeners(filter);
    // A screen that was put aside to show the map goes aside again.
    if (const Ref<AbstractGameOverlay> hud = core()->gameOverlay(); std::exchange(mUncoveredHost, false) && hud)
        hud->showScreenForSmartphone(false);
    // When the call comes from the filter's own disposal, it is already closing and must not be
    // killed again.
    if (!filter->isClosing())
        kill(filter);
}

void MinimapFilter::refreshSchedule() {
    if (IScheduleDialog* dialog = openScheduleDialog())
        dialog->updateScreen();
}

void MinimapFilter::watchFeatureScreen() {
    // The goods filter can itself be the active screen. Releasing its listeners here would also
    // drop the one for the chosen good.
    if (mFeatureScreen && mFeatureScreen != mGoodsFilter)
        releaseEventListeners(mFeatureScreen);
    mFeatureScreen = core()->gameOverlay()->activeScreen();
    if (mFeatureScreen)
        registerEventListener(mFeatureScreen, SCREEN_DISPOSED, {this, &MinimapFilter::onFeatureScreenDisposed});
}

void MinimapFilter::onFeatureScreenDisposed() {
    const Ref<AbstractGameOverlay> hud = core()->gameOverlay();
    // If another screen has taken the place of the disposed one, that screen decides about the
    // chat and stays watched.
    if (!hud || (hud->activeScreen() && hud->activeScreen() != mFeatureScreen))
        return;
    hud->showChat(false);
    mFeatureScreen = nullptr;
}

void MinimapFilter::update(double delta) {
    if (mTabBar)
        place();
    Screen::update(delta);
}

void MinimapFilter::place() {
    const Ref<FXUI> ui = FXUI::getInstance();
    const double scale = ui->getAbsoluteScaleX();
    IScheduleDialog* dialog = isPortrait() ? openScheduleDialog() : nullptr;
    const Ref<FXElement> actionBar = dialog ? dialog->actionBar() : nullptr;
    // Absolute positions are divided by the scale to get local ones. With scale 2, a bar at 1400
    // and switches 60 high, y becomes 700 - 60 = 640. The minimum keeps the controls on screen
    // when the bar lies below its edge.
    const double barTop = std::min((actionBar ? actionBar : mTabBar)->getAbsoluteY(), ui->getAbsoluteHeight());
    setY(barTop / scale - require("mSwitches")->height());

    const bool besideScreen = mFeatureScreen && !isPortrait();
    // In landscape the controls start where the feature screen ends: a right edge at 800 with
    // scale 2 gives 400. A screen that lies off to the left gives 0.
    const double left = besideScreen ? std::max(mFeatureScreen->getAbsoluteBounds().right() / scale, 0.0) : 0;
    // This holds only in the frame in which the controls move aside, so it has to be tested before
    // setX changes x.
    if (left > 0 && x() == 0)
        core()->gameOverlay()->showChat(false);
    setX(left);
    setWidth(ui->getAbsoluteWidth() / scale - left);
    fitGoodsRow();
}

void MinimapFilter::fitGoodsRow() {
    // In the first eras there are few goods, and their panel ends after the last of them rather than at the switches.
    const Ref<FXListBox> list = mShowGoodsRow ? search<FXListBox>("mLbContent") : nullptr;
    if (!list)
        return;
    const Ref<FXElement> row = require("mSubTabBar");
    const double fitting = row->width() - list->content()->rawWidth() + list->getOffsetX();
    // The comparison needs the width that place has just set. In a width of 560, a fitting width
    // of 300 is used as it is, while 700 makes the row fill the full width.
    if (fitting < width())
        row->setWidth(fitting);
    else
        row->setRelativeWidth(100);
}
