/*
 * Shows the associations that match the filters and lets the player apply to one, leave their own
 * or look at the members. setFilter starts the query, onRows turns the records into rows and asks
 * for their cards, and ListCtrl does the paging. A press on a row's button goes through onApply,
 * which picks between leaving, applying and a refusal; both actions ask the player first where a
 * question is due, and change the screen from the manager's callback.
 */
#include "screens/association/FreeAgentSearchResult.h"
#include "screens/association/MemberListing.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "screens/association/AssociationMembersDialog.h"
#include "screens/association/AssociationRules.h"
#include "screens/association/ContainerDirectory.h"
#include "screens/base/Popup.h"
#include "screens/lists/ListCtrl.h"
#include "screens/lists/RankingPositionCtrl.h"
#include "screens/overlay/AbstractGameOverlay.h"
#include "screens/overlay/FeatureScreens.h"
#include "screens/utils/SitterRightsHelper.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"

namespace {} // namespace

// The order of the parameters is the order in which setFilter hands them on: switch, town,
// country.
FreeAgentSearchResult::FreeAgentSearchResult(bool switchFlag, const std::string& townID, int countryID)
    : mSearchParameters{switchFlag, townID, countryID} {
    loadXML(sharedLayout("AssociationSearchResultsDialog"));
}

FreeAgentSearchResult::~FreeAgentSearchResult() = default;

void FreeAgentSearchResult::onLoadComplete() {
    Screen::onLoadComplete();
    require("mTextTitle")->setText("IDS_SEARCH_RESULTS_ASSOCIATIONS");
    mRankingPositionCtrl = make<RankingPositionCtrl>(RankingCtrl::RowCallback{this, &FreeAgentSearchResult::onRows},
                                                     RankingPositionCtrl::STATE_POINTS_ASSOCIATION);
    const auto list = require<FXListBox>("mLbResults");
    list->setAllowSelection(true);
    list->setAllowSameSelection(true);
    mListCtrl = make<ListCtrl>(list, mRankingPositionCtrl, false);
    QuestSteps::report(QuestSteps::ASSOCIATIONS_SEARCHED);
    // Last, because the records come back to onRows, which uses mListCtrl.
    mRankingPositionCtrl->setFilter(RankingPositionCtrl::SERVER_INTERFACE_CORPORATION_HIGHSCORE,
                                    RankingPositionCtrl::FILTER_COROPORATION_TOWN, mSearchParameters);
}

// Turns one page of records into rows. Records A, B, and three with the empty ID give the rows A,
// B and one dummy: the first empty ID makes the dummy, the second ends the loop.
void FreeAgentSearchResult::onRows(const ValueList& records) {
    std::vector<Ref<FXElement>> rows;
    std::vector<VCardDescriptorCorporation> cards;
    for (const Value& record : records) {
        // The results end in one row that says so; the rest of the page stays empty, and the list asks for no more.
        const bool isEnd = record["ID"].toString() == NIL_GUID;
        if (isEnd && !rows.empty() && rows.back().as<ContainerDirectory>()->isDummy())
            break;
        // Only the ID, prestige and rank come from the record; other details depend on the card
        // requested below.
        const auto row = make<ContainerDirectory>(*this, Value::record({{"corpId", record["ID"]},
                                                                        {"prestige", record["prestige"]},
                                                                        {"rank", record["rank"]},
                                                                        {"showMemberCount", true},
                                                                        {"showPrestige", true}}));
        if (isEnd)
            row->revertToDummyElement();
        else if (const auto card = row->requestVCard())
            cards.push_back(*card);
        rows.push_back(row);
    }
    mListCtrl->showPage(rows);
    // The list itself stays empty when nothing matches; the page says why it is.
    require("mTextNoResults")->setVisible(mListCtrl->listLength() == 0);
    // One request covers the cards of the whole page, and it goes out after the rows are in the
    // list.
    if (!cards.empty())
        core()->vcardCorporationManager()->requestVCards(cards, this);
}

void FreeAgentSearchResult::onButtonClick(FXButton& button) {
    if (SitterRightsHelper::handleButtonClick(button))
        return;
    if (button.hasName("mBtApply")) {
        // The button belongs to a row, so the association is found by walking up from it. The
        // dummy row stands for no association, and a press there does nothing.
        if (const auto row = button.ancestor<ContainerDirectory>(); row && !row->isDummy())
            onApply(row->getCorpId());
    } else if (!mListCtrl || !mListCtrl->navigate(button.name())) {
        Screen::onButtonClick(button);
    }
}

// The player's own association is tested first. A member pressing the button on that row gets the
// way out, while on any other row hasCorporation() leads to the message alone.
void FreeAgentSearchResult::onApply(const std::string& associationID) {
    if (associationID == MemberListing::manager().getID())
        leave();
    else if (!MemberListing::manager().hasCorporation())
        apply(associationID);
    else
        Popup::showPopup("IDS_ERROR_CODE_10008");
}

// The rules turn member count, title and endgame into an outcome. If that outcome asks nothing,
// askToLeave shows its message and the callback below never runs.
void FreeAgentSearchResult::leave() {
    // As on the members' pages: a leader with others listed hands over first, and the endgame keeps members in.
    const int title = MemberListing::manager().getTitle();
    const AssociationRules::LeaveOutcome outcome = AssociationRules::leaveOutcome(
        MemberListing::manager().getMemberCount(), title, core()->gameManager()->isEndgame(), true);
    MemberListing::askToLeave(outcome, title,
                              {this, [this] {
                                   // The search page opens from the callback of leaveCorporation,
                                   // not on the OK itself.
                                   MemberListing::manager().leaveCorporation(
                                       {this, [] { core()->gameOverlay()->addScreen(FeatureScreens::freeAgent()); }});
                               }});
}

void FreeAgentSearchResult::apply(const std::string& associationID) {
    // The question names the association, and the name comes from its card. As long as the manager
    // has no card for it, a press has no effect.
    const Ref<VCardCorporation> card = core()->vcardCorporationManager()->getVCard(associationID);
    if (!card)
        return;
    Popup::ask(Locale::translate("IDS_CONFIRMATION_APPLICATION", {card->getCorporationName()}),
               {this, [this, associationID] {
                    MemberListing::manager().applyOnCorporation(
                        associationID, {this, [] {
                                            // Reported in the callback of applyOnCorporation, so
                                            // opening or declining the question doesn't count as
                                            // the quest step.
                                            QuestSteps::report(QuestSteps::ASSOCIATION_JOINED);
                                            core()->gameOverlay()->addScreen(FeatureScreens::association(1));
                                        }});
                }});
}

void FreeAgentSearchResult::onListBoxChange(FXListBox& list) {
    const auto row = list.getSelectedRow().as<ContainerDirectory>();
    // A selection change can also hit the dummy row, which has no members to show.
    if (!row || row->isDummy())
        return;
    const auto members = make<AssociationMembersDialog>(row->getCorpId());
    addChild(members);
}

void FreeAgentSearchResult::dispose() {
    // The list control was built on the ranking control, so it goes first.
    mListCtrl = kill(mListCtrl);
    mRankingPositionCtrl = kill(mRankingPositionCtrl);
    Screen::dispose();
}
