/*
 * Shows the ranking of one title at a time and lets the player switch titles through a filter
 * menu. A choice sets the current resource, whose ranking then comes from the cache or from a
 * server request that fills the cache. Both ways end in the same rebuild of the list, which makes
 * rows of the answer and asks for their cards in one batch. The current resource ties the steps
 * together: an answer is compared with it before it may touch the list.
 */
#include "screens/rankings/TabTitlesRankings.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCardManager.h"
#include "screens/controls/FilterScreen.h"
#include "screens/overlay/ScreenLoader.h"
#include "screens/rankings/TitleContainer.h"
#include "screens/rankings/TitleRanking.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/network/DataObject.h"

namespace {

constexpr int MONEY_TITLE = 0;
/// After the first title has been asked for.
constexpr int QUEST_DELAY_MS = 5;

} // namespace

TabTitlesRankings::TabTitlesRankings(const Ref<Screen>& screenContainer, std::string screenFile, std::string marker)
    : AbstractRanking(screenContainer, std::move(screenFile), std::move(marker)) {}

void TabTitlesRankings::onLoadComplete() {
    AbstractRanking::onLoadComplete();
    mBtFilter = require<FXButton>("mBtFilter");
    mLbRanking = require<FXListBox>("mLbRankingPlayer");
    mLbRanking->setAllowSelection(true);
    mLbRanking->setAllowSameSelection(true);
    // The money item goes first and its ID equals the initial `mResourceID` of 0, so the label and
    // the first request below agree with it.
    mFilterItems.push_back(
        Value::record({{"label", "IDS_ACH_MONEY"}, {"ID", MONEY_TITLE}, {"extraIcon", "Icons/IcoMoney-128"}}));
    for (const Value& good : goodsItems(0))
        mFilterItems.push_back(good);
    setFilterLabel("IDS_ACH_MONEY");
    requestTitle();
    delayCall(QUEST_DELAY_MS, {this, [] { QuestSteps::report(QuestSteps::TITLES_OPENED); }});
}

void TabTitlesRankings::requestTitle() {
    // The resource goes along twice: as the request's argument, and as additional data from which
    // `onTitle` learns which title the answer belongs to.
    registerChild(make<ScreenLoader>())
        ->screenLoaderRequest("Statistics", "getTitleRanking", {mResourceID}, {this, &TabTitlesRankings::onTitle}, {},
                              mResourceID);
}

void TabTitlesRankings::onTitle(const DataObject& answer) {
    // An empty answer is not cached, so choosing its title again asks the server again.
    if (!answer.value || isClosing())
        return;
    const int resource = answer.getAdditionalData().toInt();
    mCache[resource] = answer.value;
    // A title chosen meanwhile keeps the list.
    if (resource == mResourceID)
        show(answer.value);
}

void TabTitlesRankings::updateScreen(const GameModel& model) {
    if (model.object)
        show(model.object["data"]);
}

void TabTitlesRankings::show(const Value& answer) {
    // `onLoadComplete` finds the list; a call before that has nothing to fill.
    if (!mLbRanking)
        return;
    mLbRanking->clearData();
    std::vector<VCardDescriptor> cards;
    for (int place = 1; const Value& record : TitleRanking::rows(answer, core()->profileManager()->getUserID())) {
        // The running place is no rank for the player's own record: after four leaders it would
        // count as 5, but the row gets -1.
        const int position = record["outOfTopFive"] ? TitleRanking::OUT_OF_TOP_FIVE : place;
        const auto row = make<TitleContainer>(*this, record, mResourceID, position);
        mLbRanking->addRow(row);
        cards.push_back(row->requestVCard());
        ++place;
    }
    // Reached when there are no leaders and the player has no amount, or when the answer has no
    // "Leader".
    if (mLbRanking->getNumRows() == 0) {
        const Ref<FXElement> notice = emptyListNotice(*this, "IDS_RANKINGS_NO_TITLE_HOLDERS");
        mLbRanking->addRow(notice);
    }
    invalidate();
    core()->vcardManager()->requestVCards(cards, this);
}

void TabTitlesRankings::onButtonClick(FXButton& button) {
    if (button.hasName("mBtFilter") && !mFilterScreen) {
        // The menu is opened with an index and not a resource ID. Without a match it stays at 0,
        // the money item.
        int marked = 0;
        for (int index = 0; const Value& item : mFilterItems) {
            if (item["ID"].toInt() == mResourceID)
                marked = index;
            ++index;
        }
        openFilterMenu(marked);
    }
    AbstractRanking::onButtonClick(button);
}

void TabTitlesRankings::onFilterChosen(const Value& item) {
    // Must be set first, since `requestTitle` and the rows made by `show` read it.
    mResourceID = item["ID"].toInt();
    setFilterLabel(item["label"].toString());
    if (const auto cached = mCache.find(mResourceID); cached != mCache.end())
        show(cached->second);
    else
        requestTitle();
}

void TabTitlesRankings::onRowSelected(const Ref<FXElement>& row) {
    // The notice of an empty list is no `TitleContainer`, so a click on it opens nothing.
    if (const auto title = row.as<TitleContainer>(); title && title->getPlayerID() != NIL_GUID)
        openProfile(title->getPlayerID());
}

void TabTitlesRankings::dispose() {
    mCache.clear();
    AbstractRanking::dispose();
}
