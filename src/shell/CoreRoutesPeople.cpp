/*
 * Sends events about corporations, contacts, chat, items and workers on to the managers and
 * screens that react to them. `routePeople` is the entry: it binds each handler to the event types
 * it can take, and the handlers keep no state between two events. A handler reshapes the payload
 * into a `GameModel` and passes it on, mostly through `routeTo`, whose functions drop the model
 * when the receiver is missing. Where a handler needs an answer or another manager method, it asks
 * `core()` directly. Several handlers also send chat info objects to other players or raise
 * notifications.
 */
#include "shell/CoreRoutes.h"

#include "base/GUIDUtil.h"
#include "base/Json.h"
#include "enums/vestrel/CorporationTitles.h"
#include "manager/association/CorporationManager.h"
#include "manager/association/MemberData.h"
#include "manager/association/PersonalityDataAuction.h"
#include "manager/association/PersonalityManager.h"
#include "manager/comm/ChatController.h"
#include "manager/comm/ChatEvents.h"
#include "manager/comm/ChatManager.h"
#include "manager/comm/FriendManager.h"
#include "manager/comm/MessageIOEvent.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/interfaces/INotifier.h"
#include "manager/interfaces/SMSData.h"
#include "manager/licence/LicenceManager.h"
#include "manager/message/MessageController.h"
#include "manager/profile/ItemManager2.h"
#include "manager/profile/ProfileManager.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardManagerCorporation.h"
#include "region/objects/Factory.h"
#include "region/objects/ObjectManager.h"
#include "screens/chat/Chat.h"
#include "shell/RouteTargets.h"

namespace {

using namespace CoreEvents;

/// The members of a payload that a receiver gets.
Value pick(const Value& payload, std::initializer_list<const char*> names) {
    Value picked = Value::record();
    // The names come from the list and not from the payload, so further members of the payload are
    // left behind: `pick(info, {"userID"})` gives a record with `userID` alone.
    for (const char* name : names)
        picked.set(name, payload[name]);
    return picked;
}

/// Empty for a player without one.
std::string ownAssociationID() {
    // No manager and no corporation give the same empty result, so callers that compare IDs test
    // for empty first, as `onVCardUpdate` and `followMajority` do.
    const auto association = core()->corporationManager();
    return association && association->hasCorporation() ? association->getID() : std::string();
}

// Shared by two triggers: founding or joining a corporation here, and an `EVENT_CHAINING` that
// arrives through `onCommManagerHandle`.
void checkChaining() {
    if (const auto objects = core()->objectManager())
        objects->checkChaining();
}

void onCorporationHandle(const Event& event) {
    const GameModel model{event.type(), event.getParam()};
    // Plain data updates concern the chat strip alone; the return keeps them from the association
    // screen at the end.
    if (model.type == EVENT_UPDATE_DATA) {
        routeTo::chatCorporation(model);
        return;
    }
    if (model.type == EVENT_CORPORATION_FOUND || model.type == EVENT_CORPORATION_JOIN) {
        // The ID is read at this moment, so the corporation manager must already hold the new
        // corporation when the event is sent; otherwise the reload would be asked for an empty ID.
        core()->vcardCorporationManager()->reloadVCard(ownAssociationID());
        routeTo::messageController(model);
        checkChaining();
    } else if (model.type == EVENT_CORPORATION_KICK) {
        // Being kicked reaches the mail, the map objects and the HUD, but unlike leaving it
        // doesn't replace the association screen; that screen gets the model below.
        routeTo::messageController(model);
        routeTo::objectManager(model);
        routeTo::hud(model);
    }
    // Types without a branch of their own, such as `EVENT_CORPORATION_INVESTMENT`, come straight
    // here and touch nothing but the association screen.
    routeTo::association(model);
}

// Leaving has its own handler because the association screen is replaced and not updated. The
// managers are told first and the screen changes last.
void onCorporationLeft(const Event& event) {
    const GameModel model{event.type(), event.getParam()};
    routeTo::messageController(model);
    routeTo::objectManager(model);
    // Tested here because `routeTo::personalityManager` would call `handleData`, while leaving
    // needs `handleCorporation`.
    if (const auto workers = core()->personalityManager())
        workers->handleCorporation(model);
    routeTo::chatCorporation(model);
    routeTo::associationLeft();
}

// The loaded card is wrapped under `vcard`, handed to the member records with the same ID, and
// then offered to the profile screen whether or not it belongs to a member.
void onVCardUpdate(const Event& event) {
    const GameModel model{event.type(), Value::record({{"vcard", event.getParam()}})};
    // A non-empty ID also proves that the corporation manager exists, which is why the loop uses
    // it without a test.
    if (const Ref<VCard> card = event.getParam().as<VCard>(); card && !ownAssociationID().empty()) {
        for (const Ref<MemberData>& member : core()->corporationManager()->getMemberRecords()) {
            if (member->getID() == card->getID())
                member->handleData(model);
        }
    }
    routeTo::profile(model);
}

// Serves the ordinary and the support counter. The HUD gets its own update type for the matching
// tab, while the support screen gets the type of the event itself; both share one count, forced to
// an integer.
void onUnreadMessagesGameOverlay(const Event& event) {
    const bool isSupport = event.type() == UNREAD_SUPPORT_MESSAGES_GAMEOVERLAY;
    const Value count = Value::record({{"messageCount", event.getParam()["value"].toInt()}});
    routeTo::hud({isSupport ? GameModel::UPDATE_SUPPORT_MESSAGE_TAB_BAR : GameModel::UPDATE_MESSAGE_TAB_BAR, count});
    if (isSupport)
        routeTo::support({event.type(), count});
}

void announcePresence(const std::string& type, const Value& info) {
    // The chat expects the player under `senderID`, so `userID` is renamed on the way.
    if (const auto chat = routeTo::chat())
        chat->updateUI({type, Value::record({{"senderID", info["userID"]}, {"userName", info["userName"]}})});
    if (const auto widget = core()->notifier()) {
        // Every type except `EVENT_USER_ONLINE` reads as offline here, so callers may pass only
        // the two presence types. The strings are the name first, then the ID.
        widget->addSMSWithAvatar(type == EVENT_USER_ONLINE ? SMSData::NOTIFICATION_USER_ONLINE
                                                           : SMSData::NOTIFICATION_USER_OFFLINE,
                                 info["userID"].toString(), {info["userName"], info["userID"]});
    }
}

// Turns an announcement from the chat connection into a change for the corporation manager.
// `user_title` becomes the integer `userTitle`, and the type is always `EVENT_UPDATE_CORPORATION`.
void applyMemberAnnouncement(const Value& info) {
    Value change = pick(info, {"action", "startTown", "senderID"});
    // An announcement without a user still carries an ID: the nil one stands in for it.
    change.set("userID", info["userID"] ? info["userID"] : Value(NIL_GUID))
        .set("userTitle", info["user_title"].toInt());
    if (const auto association = core()->corporationManager())
        association->updateData({EVENT_UPDATE_CORPORATION, change});
}

// Picks one branch by event type. Most branches build a new record with just the members their
// receiver gets, so a member added to the payload doesn't arrive there until it is named here;
// `EVENT_UPDATE_PERSONALITIES` passes the payload whole.
void onCommManagerHandle(const Event& event) {
    const std::string& type = event.type();
    const Value& info = event.getParam();
    const auto cards = core()->vcardManager();
    if (type == EVENT_USER_ONLINE || type == EVENT_USER_OFFLINE) {
        announcePresence(type, info);
    } else if (type == EVENT_ONLINE_CHECKS) {
        // The list arrives as `online` and is handed on as `onlineUsers`; `context` goes along
        // unchanged.
        cards->handleData({type, Value::record({{"onlineUsers", info["online"]}, {"context", info["context"]}})});
    } else if (type == EVENT_VCARD) {
        // The reload is asked for before the messenger hears of the card, and the messenger gets
        // only the ID.
        cards->reloadVCard(info["userID"].toString());
        routeTo::messenger({type, pick(info, {"userID"})});
    } else if (type == EVENT_UPDATE_CORPORATION) {
        applyMemberAnnouncement(info);
    } else if (type == EVENT_MAIL_UPDATE || type == EVENT_DELETE_THREAD) {
        routeTo::messageController({type, pick(info, {"data", "type", "userID"})});
    } else if (type == EVENT_UPDATE_SUPPORT_THREADS) {
        // The thread IDs are asked from the message controller now; the payload contributes only
        // its `type`.
        const auto tickets = core()->messageController()->getThreadIdsByGroup(MessageProperties::MESSAGE_GROUP_SUPPORT);
        routeTo::support({type, Value::record({{"threadIDs", Value::listOf(tickets)}, {"type", info["type"]}})});
    } else if (type == EVENT_CHAINING) {
        checkChaining();
    } else if (type == EVENT_UPDATE_PERSONALITIES) {
        routeTo::personalityManager({type, info});
    } else if (type == EVENT_UPDATE_LICENCE) {
        if (const auto licences = core()->licenceManager())
            licences->handleData({type, pick(info, {"auctionID", "userID"})});
    } else if (type == SITTER_REQUEST) {
        // The answer goes to the asking player alone. The `userID` inside it is this player's own,
        // not the asker's, and `data` says whether this client runs in sitter mode.
        core()->chatController()->sendChatInfoObject({info["userID"].toString()},
                                                     Value::record({{"text", SITTER_ANSWER},
                                                                    {"userID", core()->profileManager()->getUserID()},
                                                                    {"data", core()->isSitterMode()}}));
    }
}

// Payloads can say "no association" in two ways, by a missing value or by the nil GUID, and both
// must fail here. An ID that is merely present isn't enough.
bool namesAssociation(const Value& id) {
    return id && id != NIL_GUID;
}

/// Another player's investment has moved the majority of a factory.
void followMajority(const Value& values) {
    const auto objects = core()->objectManager();
    // One side is enough. With `newLeader` nil and `losingMajority` set to an association, the
    // majority was lost without a successor and still counts as moved.
    const bool hasMoved = namesAssociation(values["newLeader"]) || namesAssociation(values["losingMajority"]);
    // `onChatManagerHandle` passes the values of every update, so this test is what filters out
    // those that aren't investments with a change of majority.
    if (values["action"] != UPDATE_ACTION_INVESTED || !hasMoved || !objects)
        return;
    const std::string objectID = values["objectID"].toString();
    const Ref<Factory> factory = objects->getFactory(objectID);
    // The object manager may not know a factory under this ID; then there is no name to announce
    // and no emblem to set.
    if (!factory)
        return;
    const std::string own = ownAssociationID();
    // The player's own investment raises no notification, and neither does one seen by a player
    // without an association. The emblem below changes in both cases.
    if (!own.empty() && values["dispatcherUser"] != core()->profileManager()->getUserID()) {
        if (values["newLeader"] == own)
            routeTo::notification(SMSData::NOTIFICATION_MAJORITY_WON, {factory->getName(), objectID});
        // With own ID A, `newLeader` B and `losingMajority` A, only this notification is raised
        // and the factory then takes the emblem of B.
        if (values["losingMajority"] == own)
            routeTo::notification(SMSData::NOTIFICATION_MAJORITY_LOST, {factory->getName(), objectID});
    }
    // Stands outside the block above, so the map shows the new leader to uninvolved players too.
    factory->setEmblem(values["newLeader"].toString());
}

void onChatManagerHandle(const Event& event) {
    const GameModel model{event.type(), event.getParam()};
    // The map objects and the factory screen get every update unfiltered; the steps after them
    // look into the payload for particular contents.
    routeTo::objectManager(model);
    routeTo::factoryDetails(model);
    if (model.object["text"] == CoreEvents::EVENT_UPDATE_PERSONALITIES) {
        // A bid elsewhere in the world: the open auction is read again, and a shown auction page redraws.
        if (const Ref<PersonalityManager> workers = core()->personalityManager())
            workers->updateActiveAuction({workers, [](const Ref<PersonalityDataAuction>&) {
                                              // Runs as the callback of `updateActiveAuction`, so
                                              // the page isn't redrawn from here directly. The new
                                              // model has only a type: the page gets no auction
                                              // data with it.
                                              routeTo::association({CoreEvents::EVENT_CHATMANAGER_UPDATE});
                                          }});
    }
    followMajority(model.object["values"]);
}

void onChatServerHandle(const Event& event) {
    const GameModel model{event.type()};
    // Login success, login failure and connection errors all reach both managers; only the
    // announcement below is limited to a successful login.
    routeTo::personalityManager(model);
    routeTo::chatController(model);
    // A later login on the same connection stops here, so the members aren't told again that this
    // player is online.
    if (model.type != MessageIOEvent::LOGIN_SUCCEEDED || !core()->chatManager()->isFirstLoginOfConnection())
        return;
    const auto profile = core()->profileManager();
    core()->chatController()->sendChatInfoObject(
        core()->corporationManager()->getMembers(false, false),
        Value::record({{"text", "ONLINE"}, {"userid", profile->getUserID()}, {"username", profile->getUserName()}}));
}

void onChatMessageHandle(const Event& event) {
    // The message goes to the controller before the chat strip redraws, so the redraw can already
    // draw on what the controller took in.
    routeTo::chatController({event.type(), event.getParam()});
    if (const auto chat = routeTo::chat())
        chat->updateDisplay();
}

// After a change of clothes this refreshes the HUD and sends the whole outfit to corporation
// members and friends, so that they can show the new look.
void onItemManagerHandle(const Event& event) {
    routeTo::hud({event.type()});
    const auto controller = core()->chatController();
    // The HUD is already updated at this point; without a chat controller only the message to
    // others is dropped.
    if (!controller)
        return;
    std::vector<std::string> recipients = core()->corporationManager()->getMembers(false, true);
    for (const auto& [id, record] : core()->friendManager()->getFriends()) {
        // A friend may also be a member and must get the message once. Members A and B with
        // friends B and C give A, B and C.
        if (std::ranges::count(recipients, id) == 0)
            recipients.push_back(id);
    }
    Value outfit = Value::record();
    // Maps each item type to the raw ID of the item worn. A type with nothing dressed has no
    // entry.
    for (const auto& [type, item] : core()->itemManager()->dressedItems())
        outfit.set(type, item->rawID());
    const auto profile = core()->profileManager();
    // The outfit travels as JSON text inside the record, not as a nested record, so a receiver has
    // to parse `data`.
    controller->sendChatInfoObject(recipients, Value::record({{"text", EVENT_UPDATE_USER_IMAGE},
                                                              {"userID", profile->getUserID()},
                                                              {"username", profile->getUserName()},
                                                              {"data", toJson(outfit)}}));
}

void onFriendManagerHandle(const Event& event) {
    const GameModel model{event.type(), Value::record({{"friendData", event.getParam()}})};
    // The ignore list affects what is shown of other players' messages, so the mail and the chat
    // hear of it as well; friends and observed players matter to the messenger alone.
    if (model.type == EVENT_USER_ADDED_TO_IGNORE_LIST || model.type == EVENT_USER_REMOVED_FROM_IGNORE_LIST) {
        routeTo::messageController(model);
        if (const auto chat = routeTo::chat())
            chat->handle(model);
    }
    routeTo::messenger(model);
}

void onVCardLoadedPersonalityLoss(const VCardCorporation& winner, const std::string& auctionID) {
    // The auction is looked up again by its ID, because the card may arrive later. If the auction
    // is gone by then, no notification is raised.
    if (const auto auction = core()->personalityManager()->getAuction(auctionID))
        routeTo::notification(SMSData::SMS_PERSONALITY_LOST, {winner.getCorporationName(), auction->getName()});
}

void announceAuctionResult(const PersonalityDataAuction& auction) {
    const std::string& leader = auction.getLeader().getID();
    // An auction that ended without a leading association has neither a winner nor a loser to
    // announce.
    if (!namesAssociation(leader))
        return;
    // The name of the own association isn't needed for the message, so a win is announced at once
    // without asking for a card.
    if (leader == ownAssociationID()) {
        routeTo::notification(SMSData::SMS_PERSONALITY_WON, {auction.getName()});
        return;
    }
    // The lambda holds a copy of the ID and not the auction, whose reference might no longer be
    // valid when the card arrives.
    const auto onCard = [id = auction.getID()](VCardCorporation& card) { onVCardLoadedPersonalityLoss(card, id); };
    core()->vcardCorporationManager()->requestVCard(leader, {core()->personalityManager().get(), onCard});
}

void onWorkerAuction(const Event& event) {
    const auto auction = event.getParam().as<PersonalityDataAuction>();
    const auto association = core()->corporationManager();
    // Applicants hear nothing of auctions. A missing corporation manager doesn't stop the event; a
    // payload that isn't an auction does.
    if (!auction || (association && association->getTitle() == CorporationTitles::APPLICANT))
        return;
    // A start carries no result, so it only refreshes the association page and names the new
    // worker; the return keeps it from the result code below.
    if (event.type() == EVENT_AUCTION_START) {
        routeTo::association({event.type()});
        routeTo::notification(SMSData::SMS_PERSONALITY_NEW, {auction->getName()});
        return;
    }
    // Only `EVENT_AUCTION_FINISHED` gets this far, because `routePeople` binds no other type
    // besides the start.
    const GameModel model{event.type(), Value::record({{"data", auction}})};
    routeTo::association(model);
    routeTo::factoryDetails(model);
    announceAuctionResult(*auction);
}

// The two tests overlap on purpose. `EVENT_UPDATE_ALL_PERSONALITIES` reaches the event list only,
// `EVENT_PERSONALITY_DELETED` reaches both receivers, and the remaining types reach the
// association screen only.
void onPersonalityHandle(const Event& event) {
    const GameModel model{event.type()};
    if (model.type == EVENT_UPDATE_ALL_PERSONALITIES || model.type == EVENT_PERSONALITY_DELETED)
        routeTo::eventList(model);
    if (model.type != EVENT_UPDATE_ALL_PERSONALITIES)
        routeTo::association(model);
}

} // namespace

// A handler sees just the types listed with it, and some rely on that by treating "not the first
// type" as the second. A new branch in a handler needs its type here, and a new type here needs a
// look at the handler's default path.
void CoreRoutes::routePeople() {
    route(onCorporationHandle,
          {EVENT_UPDATE_DATA, EVENT_CORPORATION_FOUND, EVENT_CORPORATION_JOIN, EVENT_CORPORATION_KICK,
           EVENT_CORPORATION_INVESTMENT, EVENT_CORPORATION_INVESTMENT_LEVEL_UP, EVENT_CORPORATION_REMOVE_MEMBER,
           EVENT_CORPORATION_PROMOTED_USER, EVENT_CORPORATION_PROMOTED_MEMBER, EVENT_CORPORATION_DEMOTED_USER,
           EVENT_CORPORATION_DEMOTED_MEMBER});
    route(onCorporationLeft, {EVENT_CORPORATION_LEAVE});
    route(onVCardUpdate, {EVENT_VCARD_UPDATE});
    route(onUnreadMessagesGameOverlay, {UNREAD_MESSAGES_GAMEOVERLAY, UNREAD_SUPPORT_MESSAGES_GAMEOVERLAY});
    route(onCommManagerHandle,
          {EVENT_USER_ONLINE, EVENT_USER_OFFLINE, EVENT_ONLINE_CHECKS, EVENT_VCARD, EVENT_UPDATE_CORPORATION,
           EVENT_MAIL_UPDATE, EVENT_DELETE_THREAD, EVENT_UPDATE_SUPPORT_THREADS, EVENT_CHAINING,
           EVENT_UPDATE_PERSONALITIES, EVENT_UPDATE_LICENCE, SITTER_REQUEST});
    route(onChatManagerHandle, {EVENT_CHATMANAGER_UPDATE});
    route(onChatServerHandle,
          {MessageIOEvent::LOGIN_SUCCEEDED, MessageIOEvent::LOGIN_FAILED, MessageIOEvent::CONNECTION_ERROR});
    route(onChatMessageHandle, {MessageEvent::MESSAGE_RECIEVED});
    route(onItemManagerHandle, {USER_ITEM_SET});
    route(onFriendManagerHandle,
          {EVENT_USER_ADDED_TO_IGNORE_LIST, EVENT_USER_REMOVED_FROM_IGNORE_LIST, EVENT_FRIEND_ADDED,
           EVENT_FRIEND_REMOVED, EVENT_OBSERVED_ADDED, EVENT_OBSERVED_REMOVED});
    route(onWorkerAuction, {EVENT_AUCTION_START, EVENT_AUCTION_FINISHED});
    route(onPersonalityHandle, {EVENT_UPDATE_ALL_PERSONALITIES, EVENT_PERSONALITY_DELETED, EVENT_PERSONALITY_TIMED_OUT,
                                EVENT_PERSONALITY_AUCTION_OFFER, EVENT_PERSONALITY_AUCTION_LEADERCHANGE});
}
