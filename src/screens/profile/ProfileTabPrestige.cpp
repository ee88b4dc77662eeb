/*
 * Shows where a player's prestige came from and lets the list be narrowed to an era. Loading the
 * page asks the server for the history, and its answer creates the handler that fills the list.
 * The filter button opens a FilterScreen, whose events bring back the chosen entry or tell that it
 * closed. mFilterType and mChosenEntry outlive the filter screen, so the next one opens on the
 * earlier choice.
 */
#include "screens/profile/ProfileTabPrestige.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/statistics/PrestigeHandler.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/network/DataObject.h"

ProfileTabPrestige::ProfileTabPrestige(const Ref<Screen>& container, std::string layoutFile, std::string marker,
                                       std::string userID)
    : AbstractTab(container, std::move(layoutFile), std::move(marker)), mUserID(std::move(userID)),
      mFilterType(PrestigeHandler::ALL_ERAS) {}

ProfileTabPrestige::~ProfileTabPrestige() = default;

void ProfileTabPrestige::onLoadComplete() {
    AbstractTab::onLoadComplete();
    // The nil id stands for the player who is logged in; the server is sent the real id.
    const std::string id = mUserID == NIL_GUID ? core()->profileManager()->getUserID() : mUserID;
    serverCall("Budget", "getPrestigeHistory", {id}, {this, &ProfileTabPrestige::onHistory});
}

void ProfileTabPrestige::onHistory(const DataObject& answer) {
    // The handler exists only from here on. An era chosen before the answer came is already in
    // mFilterType and is applied with the first filling.
    mHandler = make<PrestigeHandler>(Ref<FXScreen>(this), require<FXListBox>("mLbPrestige"));
    mHandler->onPrestigeSuccess(answer.value, mFilterType);
}

void ProfileTabPrestige::onButtonClick(FXButton& button) {
    // A row's button carries its ranking category as data; without that entry there is no ranking
    // to open.
    if (button.hasName("mBtStats") && button.data().has("ranking"))
        openRanking(button.data()["ranking"].toInt());
    else if (button.hasName("mBtFilter") && !mFilterScreen)
        openFilter();
    else if (mFilterScreen)
        markChosenEntry();
    AbstractTab::onButtonClick(button);
}

void ProfileTabPrestige::openRanking(int category) {
    const auto rankings = FeatureScreens::rankings(1, category).as<Screen>();
    // The ranking opens as a sub screen inside the profile, so both must exist; otherwise the
    // click does nothing.
    if (const Ref<Screen> profile = getScreenContainer(); rankings && profile)
        addSubScreen(rankings, profile);
}

void ProfileTabPrestige::openFilter() {
    mFilterScreen = make<FilterScreen>();
    mFilterScreen->setItems(PrestigeHandler::eraItems());
    markChosenEntry();
}

void ProfileTabPrestige::markChosenEntry() {
    // The last entry of the era filter is not marked again when the filter reopens; the first is
    // marked instead. With 8 entries, a choice of 7 marks 0, while a choice of 3 marks 3.
    const int endgameEntry = int(PrestigeHandler::ERA_FILTER().size()) - 1;
    mFilterScreen->setDefaultItem(mChosenEntry == endgameEntry ? 0 : mChosenEntry);
    registerEventListener(mFilterScreen, FilterScreen::ITEM_IS_CHOSEN, {this, &ProfileTabPrestige::onEntryChosen});
    registerEventListener(mFilterScreen, FXPropertyContainer::DISPOSE_EVENT,
                          {this, &ProfileTabPrestige::onFilterDisposed});
    if (!mFilterScreen->parent())
        addChild(mFilterScreen);
}

void ProfileTabPrestige::onEntryChosen(Event& event) {
    const Value entry = event.getParam();
    const int type = entry["type"].toInt();
    // All negative types become -1. For these the index is still remembered, but the label and the
    // rows stay as they were.
    mFilterType = type < 0 ? -1 : type;
    mChosenEntry = entry["index"].toInt();
    if (mFilterType != -1) {
        require("mBtFilter")->require("mLabel")->setLiteralText(entry["label"].toString());
        if (mHandler)
            mHandler->populateData(mFilterType);
    }
    mFilterScreen = kill(mFilterScreen);
}

void ProfileTabPrestige::onFilterDisposed(Event&) {
    // The filter screen can also close without a choice. The reference must be cleared then,
    // because onButtonClick opens a new filter only while there is none.
    mFilterScreen = nullptr;
}

void ProfileTabPrestige::dispose() {
    mFilterScreen = kill(mFilterScreen);
    mHandler = kill(mHandler);
    AbstractTab::dispose();
}
