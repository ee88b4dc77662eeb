/*
 * Keeps the two lists of sitting relations in step with the game manager and opens what a row
 * leads to. Loading the page asks for the relations; updateUI then splits them by the player's
 * role, rebuilds both lists and asks for the other players' cards in one request. The rows share
 * their SitterData with this page, so its container type and list position must be set before a
 * row is made. A click either starts the search for a new sitter, which ends in a confirmed
 * setSitters call, or opens the details of the row's relation.
 */
#include "screens/options/sitter/OptionsSitter.h"

#include "base/Text.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/game/GameManager.h"
#include "manager/game/SitterData.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCardManager.h"
#include "screens/base/Popup.h"
#include "screens/controls/SearchPopup.h"
#include "screens/options/sitter/OptionsSitterDetails.h"
#include "screens/options/sitter/SitterContainer.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"

#include <algorithm>

namespace {

constexpr int QUEST_REPORT_DELAY = 5;

/// The relations in which the player is the owner (`&SitterData::userID`) or the sitter (`&SitterData::sitterID`).
std::vector<Ref<SitterData>> relationsAs(const std::vector<Ref<SitterData>>& relations,
                                         const std::string& (SitterData::*role)() const) {
    const std::string& ownID = core()->profileManager()->getUserID();
    std::vector<Ref<SitterData>> found;
    // Copies only the references, in the order received; the relations themselves stay shared with
    // the caller.
    std::ranges::copy_if(relations, std::back_inserter(found),
                         [&](const Ref<SitterData>& relation) { return ((*relation).*role)() == ownID; });
    return found;
}

} // namespace

OptionsSitter::OptionsSitter() {
    setName(NAME);
    loadXML(sharedLayout("OptionsSitter"));
}

void OptionsSitter::onLoadComplete() {
    Screen::onLoadComplete();
    // updateUI takes a null mLbYourAccount as a sign that the layout is not loaded, so the
    // elements are fetched before the relations are asked for below.
    mLbYourAccount = require<FXListBox>("mLbYourAccount");
    mLbOtherAccount = require<FXListBox>("mLbOtherAccount");
    mTextLabelOtherAccount = require("mTextLabelOtherAccount");
    // The layout's height is kept because showOtherAccounts sets the heading to 0 when there is
    // nothing to list and needs the value to bring it back.
    mLabelHeight = mTextLabelOtherAccount->height();
    core()->gameManager()->getSitters();
    delayCall(QUEST_REPORT_DELAY, {this, [] { QuestSteps::report(QuestSteps::SITTERS_OPENED); }});
}

void OptionsSitter::updateUI(const GameModel& model) {
    // Other events pass by, and so does an update that comes before onLoadComplete has found the
    // lists.
    if (model.type != CoreEvents::EVENT_SITTERS_UPDATED || !mLbYourAccount)
        return;
    std::vector<Ref<SitterData>> relations;
    for (const Value& entry : model.object["sitterDataArray"].items()) {
        if (const Ref<SitterData> relation = entry.as<SitterData>())
            relations.push_back(relation);
    }
    // Both lists' cards are asked for together.
    std::vector<VCardDescriptor> requests;
    // Both calls append to the same vector, so it must be complete before requestVCards.
    showOwnAccount(relations, requests);
    showOtherAccounts(relations, requests);
    core()->vcardManager()->requestVCards(requests, this);
}

Ref<SitterContainer> OptionsSitter::addRow(FXListBox& list, const Ref<SitterData>& relation) {
    const auto row = make<SitterContainer>(*this, relation);
    list.addRow(row);
    return row;
}

void OptionsSitter::showOwnAccount(const std::vector<Ref<SitterData>>& relations,
                                   std::vector<VCardDescriptor>& requests) {
    std::vector<Ref<SitterData>> sitters = relationsAs(relations, &SitterData::userID);
    // The server's position gives the order only; the loop numbers the rows afresh. Sitters at
    // positions 1 and 3, for example, get list positions 0 and 1.
    std::ranges::stable_sort(sitters, {}, &SitterData::position);

    mLbYourAccount->clearData();
    for (std::size_t index = 0; index < sitters.size(); ++index) {
        // The type comes before addRow: the row picks its template by it on construction, and
        // getVCardObject chooses by it whose card to ask for.
        sitters[index]->setContainerType(SitterData::TYPE_YOUR_ACCOUNT);
        sitters[index]->setListboxPosition(static_cast<int>(index));
        requests.push_back(addRow(*mLbYourAccount, sitters[index])->getVCardObject());
    }
    // With no sitter or just one, a further row made from a blank relation follows. No card is
    // requested for it. From two sitters on it is left out.
    if (sitters.size() <= 1)
        addRow(*mLbYourAccount, make<SitterData>());
}

void OptionsSitter::showOtherAccounts(const std::vector<Ref<SitterData>>& relations,
                                      std::vector<VCardDescriptor>& requests) {
    // Not sorted, unlike the player's own sitters: the accounts keep the order of the event.
    const std::vector<Ref<SitterData>> accounts = relationsAs(relations, &SitterData::sitterID);

    // Without an account to sit, neither the heading nor the list takes room.
    const bool any = !accounts.empty();
    mTextLabelOtherAccount->setVisible(any);
    mTextLabelOtherAccount->setHeight(any ? mLabelHeight : 0);
    mLbOtherAccount->setVisible(any);
    // Cleared before the early return, so that rows of accounts the player no longer sits do not
    // linger in the hidden list.
    mLbOtherAccount->clearData();
    if (!any) {
        mLbOtherAccount->setHeight(0);
        return;
    }
    for (std::size_t index = 0; index < accounts.size(); ++index) {
        accounts[index]->setContainerType(SitterData::TYPE_OTHER_ACCOUNT);
        accounts[index]->setListboxPosition(static_cast<int>(index));
        const Ref<SitterContainer> row = addRow(*mLbOtherAccount, accounts[index]);
        // The owner's lock has run out: the server now lets the player in.
        registerEventListener(row, SitterContainer::COUNTDOWN_FINISHED,
                              {this, [] { core()->gameManager()->getSitters(); }});
        requests.push_back(row->getVCardObject());
    }
}

void OptionsSitter::onButtonClick(FXButton& button) {
    // A button outside the rows has no such ancestor and goes straight on to the base class.
    const Ref<SitterContainer> row = button.ancestor<SitterContainer>();
    if (row && row->containerType() == SitterData::TYPE_ADD)
        searchSitter();
    else if (row)
        openDetails(row->sitterData());
    Screen::onButtonClick(button);
}

void OptionsSitter::searchSitter() {
    SearchOptions search;
    search.serverInterface = "Account";
    search.successCB = {this, &OptionsSitter::onSitterChosen};
    // The player's own account is locked in the search, and onSitterChosen turns it away once
    // more.
    search.lockedIDs = {core()->profileManager()->getUserID()};
    addSubScreen(make<SearchPopup>(search), this, false);
}

void OptionsSitter::onSitterChosen(const SearchEntry& player) {
    if (player.id == core()->profileManager()->getUserID())
        return;
    // Id and name are captured by value, since the answer to the popup comes after this call has
    // returned and `player` is only a reference.
    const auto onYes = [id = player.id, name = player.label] {
        core()->gameManager()->setSitters({id, SitterData::DEFAULT_RIGHTS, 0}, name);
    };
    // The name is escaped for the message only; setSitters gets it as it is.
    Popup::confirm(translate("IDS_MESSAGE_TEXT_ADD_SITTER", {escapeMarkup(player.label)}), {this, onYes});
}

void OptionsSitter::openDetails(const Ref<SitterData>& relation) {
    // The details cover the page in its place, beside the options' buttons in landscape.
    addSubScreen(make<OptionsSitterDetails>(relation), this);
}
