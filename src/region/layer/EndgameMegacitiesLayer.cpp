/*
 * Keeps the endgame's elements on the map: waiting displays and buttons, stored by city ID, and
 * the one delivery board that is open. Clicks on the buttons and on the board arrive in
 * onButtonClick, which tells them apart by name and passes them to the board or opens a board or a
 * good.
 */
#include "region/layer/EndgameMegacitiesLayer.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/interfaces/IGameHud.h"
#include "region/layer/CounterScale.h"
#include "region/layer/EndgameMegaCityResourceContainer.h"
#include "region/layer/EndgameWaitingDisplayContainer.h"
#include "region/objects/City.h"
#include "region/objects/ObjectManager.h"
#include "system/UI/fxUI/FXButton.h"

namespace {

constexpr double SHOW_BUTTON_OFFSET = 100;

} // namespace

void EndgameMegacitiesLayer::addCityResourceDisplay(const Ref<City>& city, bool stillWaiting) {
    if (!city)
        return;
    if (stillWaiting) {
        // The lookup makes an empty entry for a new city, which is then filled; a second call
        // finds it filled and adds nothing.
        if (auto& display = mWaitingDisplays[city->getID()]; !display)
            display = make<EndgameWaitingDisplayContainer>(*this, city, createElement("tUIDisplayEndgameRising"));
    } else if (auto& button = mMapButtons[city->getID()]; !button) {
        button = createElement("mBtShow");
        button->setX(city->position().x);
        button->setY(city->position().y + SHOW_BUTTON_OFFSET);
        // openPanel takes the city for the board from here.
        button->setData(city);
        addChild(button);
    }
}

void EndgameMegacitiesLayer::removeWaitingDisplay(const std::string& cityID) {
    // Taking the entry out of the map lets the city get a new display later. An unknown ID gives
    // an empty node, and nothing happens.
    if (const auto entry = mWaitingDisplays.extract(cityID))
        kill(entry.mapped());
}

void EndgameMegacitiesLayer::setScale(double) {
    for (const auto& child : getChildren())
        counterScale(*child, *this);
}

void EndgameMegacitiesLayer::onButtonClick(FXButton& button) {
    // A board disposes itself when its city leaves the view, but the reference stays; such a board
    // counts as closed.
    const auto panel = mCurrentDisplay && !mCurrentDisplay->isDisposed() ? mCurrentDisplay : nullptr;
    if (button.hasName("mBtShow"))
        openPanel(button);
    else if (panel && button.hasName("mBtHide"))
        panel->dispose();
    else if (panel && button.hasName("mBtEndgame"))
        panel->city()->selectOnMap();
    else if (panel && button.hasName("mBtRefresh"))
        panel->refreshData();
    else if (panel && button.hasName("mBtForum"))
        panel->opencityForum();
    else if (contains(button.name(), "mGood"))
        openGood(button.data());
    FXScreen::onButtonClick(button);
}

void EndgameMegacitiesLayer::openPanel(FXButton& showButton) {
    kill(mCurrentDisplay);
    mCurrentDisplay = make<EndgameMegaCityResourceContainer>(*this, showButton, showButton.data().as<City>());
}

void EndgameMegacitiesLayer::openGood(const Value& slot) {
    if (mCityOverview && mCityOverview->isValid())
        return;
    if (!core()->objectManager()->getCity(slot["cityId"].toString()))
        return;
    mCityOverview = core()->requireHud().openCityGood(slot["cityId"].toString(), slot["resource"].toInt(-1));
}

void EndgameMegacitiesLayer::dispose() {
    // The container of a city out of view is not a child of the layer, so it has to be reached
    // through its display.
    killArray(mWaitingDisplays);
    mCurrentDisplay = kill(mCurrentDisplay);
    mMapButtons.clear();
    FXScreen::dispose();
}
