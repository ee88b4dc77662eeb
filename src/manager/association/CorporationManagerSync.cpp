#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"

#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/PersonalityManager.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCard.h"
#include "manager/vcard/VCardCorporation.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "region/objects/ObjectManager.h"

#include <algorithm>

namespace {

bool isOwnUser(std::string_view userID) {
    return userID == core()->profileManager()->getUserID();
}

} // namespace

void CorporationManager::sendToMembers(const Value& context) const {
    if (const Ref<ChatManager> chat = core()->chatManager())
        chat->sendInfoObject(getMembers(false), context);
}

void CorporationManager::announce(std::string_view action, const std::string& userID, const Value& title) const {
    const Ref<ChatManager> chat = core()->chatManager();
    if (!chat)
        return;
    // The user that it is about hears of it too, even one who applied after the last full answer.
    std::vector<std::string> recipients = getMembers(false);
    if (!isOwnUser(userID) && std::ranges::find(recipients, userID) == recipients.end())
        recipients.push_back(userID);
    chat->sendInfoObject(
        recipients,
        Value::record(
            {{"text", "UPDATE_CORPORATION"}, {"action", action}, {"user_id", userID}, {"user_title", title}}));
}

void CorporationManager::updateData(const GameModel& model) {
    if (!hasCorporation())
        return;
    const std::string action = model.object["action"].toString();
    const std::string userID = model.object["userID"].toString();
    const int title = model.object["userTitle"].toInt();
    // Anybody in the world can send one. Only a listed member's report, or an applicant's about itself, is applied;
    // anything else only has the record loaded again, which also picks up members who came after the last load.
    const std::string senderID = model.object["senderID"].toString();
    if (!mCorporationData->getMember(senderID) && !(action == "join" && senderID == userID)) {
        updateCorporationData();
        return;
    }

    if (action == "kick" || action == "reject" || action == "left") {
        if (isOwnUser(userID)) {
            handleLeaveCorporation();
            core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_KICK, Value::record());
        } else {
            handleRemovePlayer(userID);
        }
    } else if (action == "join") {
        handleAddPlayer(userID, title);
    } else if (action == "promote" || action == "demote") {
        withMember(userID, {this, [=, this] { handleSetTitle(userID, title, action == "demote"); }});
    } else if (action == "corpEdit") {
        mCorporationData->setHomeTown(model.object["startTown"].toString());
        core()->vcardCorporationManager()->reloadVCard(getID());
    } else if (action == "CentralInvestComplete") {
        handleLevelUp();
    } else if (action == "CentralInvest" && mCorporationData->getMember(userID)) {
        handleInvest(userID);
    } else if (action == "CentralInvest" || action == "update") {
        // For a donor who is not in the table, the answer holds the donation already.
        updateCorporationData();
    }
}

void CorporationManager::withMember(const std::string& userID, const Callback<>& then) {
    if (mCorporationData->getMember(userID)) {
        then();
        return;
    }
    // On the next frame: the screens that the step moves to load the record again, and a call made while its own
    // answer is still being handled would be dropped as a repeat.
    updateCorporationData({this, [=, this] {
                               delayCall(1, {this, [=, this] {
                                                 if (hasCorporation() && mCorporationData->getMember(userID))
                                                     then();
                                             }});
                           }});
}

void CorporationManager::setVCardTitle(const std::string& userID, int title) {
    const std::string corporationID = title == CorporationTitles::NOT ? NIL_GUID : getID();
    const auto onCard = [=](VCard& card) {
        card.setCorporationTitle(title);
        if (title != CorporationTitles::APPLICANT)
            card.setCorporationId(corporationID);
    };
    core()->vcardManager()->requestVCard(userID, {this, onCard});
}

void CorporationManager::handleAddPlayer(const std::string& userID, int title) {
    setVCardTitle(userID, title);
    core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_JOIN_MEMBER);
}

void CorporationManager::handleRemovePlayer(const std::string& userID) {
    mCorporationData->removeUser(userID);
    core()->objectManager()->checkChaining();
    setVCardTitle(userID, CorporationTitles::NOT);
    core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_REMOVE_MEMBER, Value::record({{"userID", userID}}));
}

void CorporationManager::handleLeaveCorporation() {
    core()->vcardCorporationManager()->reloadVCard(getID());
    setVCardTitle(core()->profileManager()->getUserID(), CorporationTitles::NOT);
    mCorporationData = kill(mCorporationData);
    mAwaitingRecord.clear();
    core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_LEAVE);
}

void CorporationManager::handleSetTitle(const std::string& userID, int title, bool demote) {
    const bool admits = title == CorporationTitles::MEMBER && !demote;
    mCorporationData->setTitle(userID, title);
    if (!isOwnUser(userID)) {
        core()->dispatchEvent(demote ? CoreEvents::EVENT_CORPORATION_DEMOTED_MEMBER
                                     : CoreEvents::EVENT_CORPORATION_PROMOTED_MEMBER);
    } else if (demote) {
        core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_DEMOTED_USER);
    } else {
        if (admits) {
            handleBecameMember();
            core()->objectManager()->checkChaining();
        }
        core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_PROMOTED_USER, Value::record({{"userID", userID}}));
    }
    if (const Ref<VCardCorporation> card = core()->vcardCorporationManager()->getVCard(getID()); card && admits)
        card->setCorporationMembersCount(card->getCorporationMembersCount() + 1);
    setVCardTitle(userID, title);
}

void CorporationManager::handleBecameMember() {
    core()->profileManager()->setLastJoinedCorporation(0);
    // A player without an association has a worker manager that was never started.
    const Ref<PersonalityManager> workers = core()->personalityManager();
    core()->registerAndInit(CtrlTypes::PERSONALITY_MANAGER, workers ? workers : make<PersonalityManager>());
}

void CorporationManager::handleInvest(const std::string& userID) {
    mCorporationData->setInvestments(userID);
    const int needed = getHqData(getLevel()).getInvestors();
    if (needed > 0 && getInvestedMembersAmount() >= needed)
        handleLevelUp();
    else
        core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_INVESTMENT);
}

void CorporationManager::handleLevelUp() {
    // The last level has no next one, though an announcement may come after a load that shows it reached.
    if (getHqData(getLevel()).getInvestors() == 0)
        return;
    core()->vcardCorporationManager()->reloadVCard(getID());
    mCorporationData->setLevel(getLevel() + 1);
    mCorporationData->resetInvestments();
    core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_INVESTMENT_LEVEL_UP);
}
