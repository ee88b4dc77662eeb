#include "screens/statistics/Prestige.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/statistics/PrestigeHandler.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/network/DataObject.h"

#include <algorithm>

namespace {

/// The rankings' tab of the players.
constexpr int PLAYERS_RANKING = 1;

} // namespace

Prestige::Prestige(std::string userID, std::string layout)
    : mUserID(userID.empty() || userID == NIL_GUID ? core()->profileManager()->getUserID() : std::move(userID)),
      mFilterType(PrestigeHandler::ALL_ERAS) {
    loadXML(layout);
}

Prestige::~Prestige() = default;

void Prestige::onLoadComplete() {
    Screen::onLoadComplete();
    require<FXListBox>("mLbPrestige");
    serverCall("Budget", "getPrestigeHistory", {mUserID}, {this, &Prestige::onHistory});
}

void Prestige::onHistory(const DataObject& answer) {
    if (isClosing())
        return;
    mHandler = make<PrestigeHandler>(Ref<FXScreen>(this), require<FXListBox>("mLbPrestige"));
    mHandler->onPrestigeSuccess(answer.value, mFilterType);
}

void Prestige::onButtonClick(FXButton& button) {
    if (button.hasName("mBtStats") && button.data().has("ranking"))
        openRanking(button.data()["ranking"].toInt());
    else if (button.hasName("mBtFilter") && !mFilterScreen)
        openFilter();
    Screen::onButtonClick(button);
}

void Prestige::openRanking(int category) {
    if (const auto rankings = FeatureScreens::rankings(PLAYERS_RANKING, category).as<Screen>())
        addSubScreen(rankings, this);
}

void Prestige::openFilter() {
    ValueList items = PrestigeHandler::eraItems();
    const int offered = int(items.size());
    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setItems(std::move(items));
    mFilterScreen->setDefaultItem(std::min(mChosenEntry, offered - 1));
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &Prestige::onEntryChosen});
    registerEventListener(mFilterScreen, FXPropertyContainer::DISPOSE_EVENT, {this, &Prestige::onFilterDisposed});
    addChild(mFilterScreen);
}

void Prestige::onEntryChosen(Event& event) {
    const Value entry = event.getParam();
    mFilterType = entry["type"].toInt();
    mChosenEntry = entry["index"].toInt();
    require("mBtFilter")->require("mLabel")->setLiteralText(PrestigeHandler::ERA_FILTER()[size_t(mChosenEntry)].label);
    if (mHandler)
        mHandler->populateData(mFilterType);
    if (const Ref<FilterScreen> menu = std::exchange(mFilterScreen, nullptr)) {
        releaseEventListeners(menu);
        kill(menu);
    }
}

void Prestige::onFilterDisposed(Event&) {
    if (const Ref<FilterScreen> menu = std::exchange(mFilterScreen, nullptr))
        releaseEventListeners(menu);
}

void Prestige::dispose() {
    if (mFilterScreen)
        releaseEventListeners(mFilterScreen);
    mFilterScreen = kill(mFilterScreen);
    mHandler = kill(mHandler);
    Screen::dispose();
}
