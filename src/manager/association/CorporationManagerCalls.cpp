/*
 * Sends the player's association requests to the server and changes the local data only once an
 * answer has come. Calls that need a membership mostly go through `callForAssociation`; founding,
 * applying and accepting use `serverCall` directly, as there is no association yet. Full records
 * go to `applyAnswer`, while smaller changes use the `handle...` methods that announcements from
 * other players also use. `announce` then tells the members, and it takes its recipients from the
 * loaded record, so it needs that record in place. Loads of the record share the list
 * `mAwaitingRecord`, which leaving empties.
 */
#include "base/GUIDUtil.h"
#include "manager/association/CorporationManager.h"

#include "base/Log.h"
#include "enums/browsergame/ErrorCodes.h"
#include "enums/vestrel/CorporationRelationships.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/profile/ProfileManager.h"
#include "manager/quest/QuestSteps.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"

#include <algorithm>

namespace {

constexpr const char* SERVER_INTERFACE_CORP = "Corporation";
constexpr const char* SERVER_INTERFACE_PERS = "Personality";
constexpr const char* SERVER_INTERFACE_CORP_HIGHSCORE = "CorporationHighscore";

/// In the order of the parameters of "found" and "change".
Value charterRecord(const CorporationCharter& charter) {
    const EmblemData& emblem = charter.emblem;
    // The calls pass `items()` of this record as positional parameters, so moving an entry would
    // shift the values on the server. The keys matter as well, because the same record is applied
    // locally; color1 is the symbol's colour, as `EmblemData` reads it.
    return Value::record({{"name", charter.name},
                          {"description", charter.description},
                          {"background", emblem.getBackground()},
                          {"pattern", emblem.getPattern()},
                          {"emblem", emblem.getIcon()},
                          {"color1", emblem.getColor(EmblemData::COLOR_ICON)},
                          {"color2", emblem.getColor(EmblemData::COLOR_PATTERN)},
                          {"color3", emblem.getColor(EmblemData::COLOR_BACKGROUND)},
                          {"homeTown", charter.homeTown},
                          {"country", charter.country}});
}

std::string callingPlayer() {
    return core()->profileManager()->getUserID();
}

bool listsPlayer(const Value& members) {
    // The title plays no part, so an entry as an applicant counts too.
    const auto items = members.items();
    return std::ranges::any_of(items,
                               [](const Value& member) { return member["user_id"].toString() == callingPlayer(); });
}

void reportRecordChange(const Callback<>& cb) {
    cb();
    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_DATA);
}

} // namespace

/// The answer counts only if the player has not lost the association meanwhile.
void CorporationManager::callForAssociation(std::string_view function, const ValueList& parameters,
                                            const ServerCallback& onSuccess) {
    // Without an association nothing is sent and `onSuccess` never runs, so callers get no reply
    // at all.
    if (!hasCorporation())
        return;
    serverCall(SERVER_INTERFACE_CORP, function, parameters, {this, [this, onSuccess](const DataObject& answer) {
                                                                 if (hasCorporation())
                                                                     onSuccess(answer);
                                                             }});
}

// The record

void CorporationManager::foundCorporation(const CorporationCharter& charter, const Callback<>& cb) {
    // The copies captured here keep the charter and the callback alive until the answer arrives,
    // long after the caller's references may have ended.
    const auto onFounded = [=, this](const DataObject& answer) {
        onFoundCorporationSuccess(charter, answer.value, cb);
    };
    serverCall(SERVER_INTERFACE_CORP, "found", charterRecord(charter).items(), {this, onFounded});
}

void CorporationManager::onFoundCorporationSuccess(const CorporationCharter& charter, const Value& id,
                                                   const Callback<>& cb) {
    // Only an id makes an association: anything else would leave the player in one that does not exist.
    if (!GUIDUtil::isGUID(id.textView()) || id == NIL_GUID) {
        // The call itself succeeded, so the log is where this shows: neither `cb` nor an event
        // follows.
        logWarning("the association was not founded");
        return;
    }
    const Value founder = Value::record({{"user_id", callingPlayer()}, {"title", CorporationTitles::LEADER}});
    // The answer is no more than the id, so the record is put together here from the charter, that
    // id and the founder as the one member. It has to be applied before the title is set, since
    // `setVCardTitle` writes `getID()` to the card.
    applyAnswer(charterRecord(charter).set("ID", id).set("member", Value::list({founder})));
    setVCardTitle(callingPlayer(), CorporationTitles::LEADER);
    cb();
    core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_FOUND);
    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_DATA);
    QuestSteps::report(QuestSteps::ASSOCIATION_JOINED);
}

void CorporationManager::changeCorporation(const CorporationCharter& charter, const Callback<>& cb) {
    const auto onChanged = [=, this] {
        Value record = charterRecord(charter);
        // The charter has no id, level or prestige, so the current ones are carried over into the
        // record.
        record.set("ID", getID()).set("level", getLevel()).set("prestige", mCorporationData->getPrestige());
        mCorporationData->updateData(record, false);
        core()->vcardCorporationManager()->reloadVCard(getID());
        reportRecordChange(cb);
        // Receivers take the home town from this message and reload the association's card for the
        // rest.
        sendToMembers(
            Value::record({{"text", "UPDATE_CORPORATION"}, {"action", "corpEdit"}, {"startTown", charter.homeTown}}));
    };
    callForAssociation("change", charterRecord(charter).items(), {this, onChanged});
}

void CorporationManager::updateCorporationData(const Callback<>& cb, std::string_view corporationID) {
    // The player's own association wins over the argument, which matters only while there is none,
    // as right after applying. With neither, `cb` runs at once and nothing is sent.
    const std::string id = hasCorporation() ? getID() : std::string(corporationID);
    if (id.empty()) {
        cb();
        return;
    }
    // Callbacks wait in a shared list and not in the call, because a repeated call may be dropped
    // while the first is open. The next answer then serves them all; a failed call discards them
    // without running them.
    mAwaitingRecord.push_back(cb);
    serverCall(SERVER_INTERFACE_CORP, "get", {id}, {this, &CorporationManager::onUpdateCorporationDataSuccess},
               {this, [this] { mAwaitingRecord.clear(); }});
}

void CorporationManager::onUpdateCorporationDataSuccess(const DataObject& answer) {
    // Emptied before any callback runs, so one that asks for the record again joins a new list and
    // does not change the one being walked below.
    const std::vector<Callback<>> waiting = std::exchange(mAwaitingRecord, {});
    // Nobody waits when the player has left since asking.
    if (waiting.empty() || !answer.value["ID"])
        return;
    if (!listsPlayer(answer.value["member"])) {
        // Removed meanwhile, and the announcement was lost or not believed.
        if (hasCorporation()) {
            handleLeaveCorporation();
            core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_KICK, Value::record());
        }
        // The waiting callbacks end here without running, also for a player without an association
        // whose application is not in the record.
        return;
    }
    applyAnswer(answer.value);
    for (const Callback<>& cb : waiting)
        cb();
    core()->dispatchEvent(CoreEvents::EVENT_UPDATE_DATA);
}

void CorporationManager::getRank(const std::string& corpID, const Callback<int>& cb) {
    // The answer counts from 0, so 0 becomes rank 1. The addition is done as a double and
    // converted afterwards.
    serverCall(SERVER_INTERFACE_CORP_HIGHSCORE, "getRank", {corpID},
               {this, [cb](const DataObject& answer) { cb(toInt32(answer.value.toDouble() + 1)); }});
}

// Joining and leaving

void CorporationManager::applyOnCorporation(const std::string& corporationID, const Callback<>& cb) {
    if (hasCorporation())
        return;
    // The last of three steps: join, load, announce. The recipients come from the member list, so
    // the announcement has to wait for the record.
    const auto onLoaded = [=, this] {
        announce("join", callingPlayer(), CorporationTitles::APPLICANT);
        cb();
    };
    const auto onApplied = [=, this] {
        // For an applicant only the title on the card changes; `setVCardTitle` leaves the card's
        // association id alone.
        setVCardTitle(callingPlayer(), CorporationTitles::APPLICANT);
        // There is no association yet, so the id has to be passed along for the load to know what
        // to ask for.
        updateCorporationData({this, onLoaded}, corporationID);
    };
    serverCall(SERVER_INTERFACE_CORP, "join", {corporationID}, {this, onApplied});
}

void CorporationManager::leaveCorporation(const Callback<>& cb) {
    const auto onLeft = [=, this] {
        // Comes first because `handleLeaveCorporation` drops the data that holds the recipients.
        announce("left", callingPlayer(), CorporationTitles::NOT);
        handleLeaveCorporation();
        cb();
    };
    // The server says yes to a leave it carried out. Any other answer leaves it unknown whether he is still in, so the
    // record is read again: dropping the association on it alone would part the game from the server until a restart.
    const auto onAnswer = [=, this](const DataObject& answer) {
        if (answer.value.isBool() && answer.value.toBool())
            onLeft();
        else
            checkLeft({this, onLeft});
    };
    callForAssociation("leave", {}, {this, onAnswer});
}

void CorporationManager::checkLeft(const Callback<>& onLeft) {
    const auto onRecord = [=, this](const DataObject& answer) {
        if (!hasCorporation() || !answer.value["ID"])
            return;
        if (!listsPlayer(answer.value["member"])) {
            onLeft();
            return;
        }
        // Still listed, so the leave did not happen: the fresh record is kept and the caller's
        // callback does not run.
        applyAnswer(answer.value);
        core()->dispatchEvent(CoreEvents::EVENT_UPDATE_DATA);
    };
    // The last member's leave closes the association, whose record the server then refuses: he is out.
    const bool wasLast = getMemberCount() <= 1;
    const auto onRefused = [=, this](const DataObject& answer) {
        // `wasLast` was taken when the request went out. With 1 member a refusal counts as having
        // left; with 5 it changes nothing. A lost connection says nothing about the membership, so
        // it is excluded even for the last member.
        if (hasCorporation() && wasLast && answer.error_code != ErrorCodes::NO_CONNECTION)
            onLeft();
    };
    serverCall(SERVER_INTERFACE_CORP, "get", {getID()}, {this, onRecord}, {this, onRefused});
}

void CorporationManager::inviteUser(const std::string& userID, const Callback<>& cb) {
    serverCall(SERVER_INTERFACE_CORP, "invite", {userID}, {this, [cb] { cb(); }});
}

void CorporationManager::acceptCorporationInvitation(const std::string& messageID, const Callback<>& cb) {
    const auto onAccepted = [=, this](const DataObject& answer) {
        if (!answer.value["ID"])
            return;
        // Has to precede the announcement, which goes to the members in this record.
        applyAnswer(answer.value);
        core()->vcardManager()->reloadVCard(callingPlayer());
        announce("join", callingPlayer(), CorporationTitles::MEMBER);
        handleBecameMember();
        core()->dispatchEvent(CoreEvents::EVENT_CORPORATION_JOIN);
        updateCorporationData();
        cb();
    };
    serverCall(SERVER_INTERFACE_CORP, "accept", {messageID}, {this, onAccepted});
}

void CorporationManager::declineCorporationInvitation(const std::string& messageID, const Callback<>& cb) {
    serverCall(SERVER_INTERFACE_CORP, "decline", {messageID}, {this, [cb] { reportRecordChange(cb); }});
}

// Members

void CorporationManager::addPlayer(const std::string& userID, int title, const Callback<>& cb) {
    const auto onAdded = [=, this] {
        // This sets the title on the card and sends the event, but adds no entry to the member
        // list itself. A later title change for such a player therefore goes through `withMember`.
        handleAddPlayer(userID, title);
        cb();
    };
    callForAssociation("addPlayer", {getID(), userID, title}, {this, onAdded});
}

void CorporationManager::removePlayer(const std::string& userID, const Callback<const std::string&>& cb) {
    const auto onRemoved = [=, this] {
        announce("kick", userID, CorporationTitles::NOT);
        handleRemovePlayer(userID);
        cb(userID);
    };
    callForAssociation("kick", {userID}, {this, onRemoved});
}

void CorporationManager::changeUserTitle(const std::string& userID, int title, const Callback<const std::string&>& cb) {
    const auto apply = [=, this] {
        onChangeUserTitleSuccess(userID, title);
        cb(userID);
    };
    // The server has accepted the title by now, but the player may not be in the local list yet.
    // `withMember` then loads the record first; if he is missing even there, neither `apply` nor
    // `cb` runs.
    callForAssociation("setTitle", {userID, title}, {this, [=, this] { withMember(userID, {this, apply}); }});
}

void CorporationManager::onChangeUserTitleSuccess(const std::string& userID, int title) {
    // Smaller numbers are higher titles: from 1 to 2 is a demotion, from 2 to 1 a promotion, and
    // an unchanged title counts as a promotion. It must be worked out before `handleSetTitle`
    // overwrites the old title.
    const bool demote = getTitle(userID) < title;
    announce(demote ? "demote" : "promote", userID, title);
    // A leader who hands over the lead becomes deputy himself, which the members learn from a
    // second announcement. His own title is tested before either change is applied.
    if (!demote && title == CorporationTitles::LEADER && getTitle() == CorporationTitles::LEADER) {
        announce("demote", callingPlayer(), CorporationTitles::DEPUTY);
        handleSetTitle(callingPlayer(), CorporationTitles::DEPUTY, true);
    }
    handleSetTitle(userID, title, demote);
}

// Headquarters and relations

void CorporationManager::investMoney(const Callback<>& cb) {
    const auto onInvested = [=, this] {
        handleInvest(callingPlayer());
        cb();
        const bool isComplete = getInvestedMembersAmount() == getHqData(getLevel()).getInvestors();
        announce(isComplete ? "CentralInvestComplete" : "CentralInvest", callingPlayer());
    };
    callForAssociation("invest", {}, {this, onInvested});
}

void CorporationManager::buyAdditionalPersonalitySlot(const Callback<>& cb) {
    const auto onBought = [=, this] {
        // The answer is not tied to the association, so `cb` runs even if the player has left
        // meanwhile; only the local slot count needs the data.
        if (hasCorporation())
            mCorporationData->setFreePersonalitySlots(getFreePersonalitySlots() + 1);
        cb();
    };
    serverCall(SERVER_INTERFACE_PERS, "buySlot", {}, {this, onBought});
}

void CorporationManager::updateRelationships(const Callback<>& cb) {
    const auto onLoaded = [=, this](const DataObject& answer) {
        mCorporationData->setRelationships(answer.value);
        reportRecordChange(cb);
    };
    callForAssociation("getRelationships", {getID()}, {this, onLoaded});
}

void CorporationManager::setRelationship(const std::string& corporationID, bool isFriend, const Callback<>& cb) {
    const auto onSet = [=, this] {
        // Nothing is read from the answer: the entry is built from the arguments of the call.
        const Value entry = Value::record({{"related_corporation", corporationID}, {"startTime", -1}});
        mCorporationData->addRelationship(entry, isFriend);
        reportRecordChange(cb);
    };
    const int type = isFriend ? CorporationRelationships::Friend : CorporationRelationships::Rival;
    callForAssociation("setRelationship", {corporationID, type}, {this, onSet});
}

void CorporationManager::deleteRelationship(int type, const std::string& corporationID, const Callback<>& cb) {
    const auto onDeleted = [=, this] {
        // The server is given the type, whereas the local entry is found by the association's id,
        // so both arguments must describe the same relationship.
        mCorporationData->deleteRelationship(corporationID);
        reportRecordChange(cb);
    };
    callForAssociation("deleteRelationship", {type}, {this, onDeleted});
}
