/*
 * Lists the players of one town and leads to a visit of the chosen one. As in the association
 * search, setFilter starts the query and onRows fills the page, but here records with the empty ID
 * are dropped and an empty result gets a notice row inside the list box. Cards are requested only
 * when the list has entries.
 */
#include "screens/association/JobMarketUserSearchResult.h"

#include "base/GUIDUtil.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardManager.h"
#include "screens/association/ContainerMemberCorporation.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/utils/ListNotice.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXUI.h"

// Takes the same three arguments as FreeAgentSearchResult, but only the town goes into the query.
JobMarketUserSearchResult::JobMarketUserSearchResult(bool /*switchFlag*/, const std::string& townID, int /*countryID*/)
    : mSearchParameters{townID} {
    loadXML(sharedLayout("AssociationSearchResultsDialog"));
}

JobMarketUserSearchResult::~JobMarketUserSearchResult() = default;

void JobMarketUserSearchResult::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextTitle")->setText("IDS_SEARCH_RESULTS_PLAYERS");
    mRankingPositionCtrl = make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &JobMarketUserSearchResult::onRows},
                                                     RankingPositionCtrl::STATE_POINTS_PLAYERS);
    const auto list = require<FXListBox>("mLbResults");
    list->setAllowSelection(true);
    mListCtrl = make<ListCtrl>(list, mRankingPositionCtrl);
    // Both controls have to exist by now, since onRows hands its rows to mListCtrl.
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_PLAYER, RankingPositionCtrl::FILTER_TOWN,
                                    mSearchParameters);
}

void JobMarketUserSearchResult::onRows(const ValueList& records) {
    std::vector<Ref<FXElement>> rows;
    std::vector<VCardDescriptor> cards;
    for (const Value& record : records) {
        // An empty ID stands for no player, so it gets neither a row nor a card request.
        if (record["ID"].toString() == NIL_GUID)
            continue;
        Value data = Value::record({{"userID", record["ID"]},
                                    {"prestige", record["prestige"]},
                                    {"rank", record["rank"]},
                                    {"showCorpEmblem", true}});
        // Copied only when the record has it, so that the row's data has no "revenue" entry
        // otherwise.
        if (record["revenue"])
            data.set("revenue", record["revenue"]);
        const auto row = make<ContainerMemberCorporation>(*this, data);
        cards.push_back(row->requestVCard());
        rows.push_back(row);
    }
    mListCtrl->showPage(rows);
    // Looks at the length of the whole list, not at this page. The notice goes straight into the
    // list box, after showPage has put in its rows, and is not known to the list control as a
    // player.
    if (mListCtrl->listLength() == 0) {
        const Ref<FXElement> notice = emptyListNotice(*this, "IDS_NO_PLAYERS_FOUND");
        require<FXListBox>("mLbResults")->addRow(notice);
    } else {
        core()->vcardManager()->requestVCards(cards, this);
    }
}

void JobMarketUserSearchResult::onButtonClick(FXButton& button) {
    if (button.hasName("mBtVisit")) {
        // The ID is taken from the row before the screens close, because the row is part of this
        // one.
        if (const auto row = button.ancestor<ContainerMemberCorporation>()) {
            core()->gameOverlay()->watchOtherPlayer(row->getUserID());
            FXUI::getInstance()->closeAllScreens();
        }
    } else if (!mListCtrl || !mListCtrl->navigate(button.name())) {
        Screen::onButtonClick(button);
    }
}

void JobMarketUserSearchResult::dispose() {
    // In reverse order of creation, as the list control works with the ranking control.
    mListCtrl = kill(mListCtrl);
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    Screen::dispose();
}
