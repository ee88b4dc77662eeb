/*
 * Collects requests for player cards, loads the missing ones in one server call and hands each
 * record to its card. The request methods first add their requests and then run updateVCardData,
 * which picks the cards to load and asks for their online status. The answer arrives in
 * onVCardsReady, and online reports reach the cards through handleData and setOnline.
 */
#include "manager/vcard/VCardManager.h"

#include "base/PendingCallback.h"
#include "manager/comm/ChatManager.h"
#include "manager/core/Core.h"
#include "manager/core/CoreEvents.h"
#include "manager/core/GameModel.h"
#include "manager/vcard/VCardRequest.h"
#include "system/network/DataObject.h"

#include <set>

Ref<AbstractVCard> VCardManager::createCard(std::string id) const {
    return make<VCard>(std::move(id));
}

Ref<VCard> VCardManager::getVCard(std::string_view id) const {
    return findCard(id).as<VCard>();
}

void VCardManager::requestVCard(std::string_view id, const Callback<VCard&>& callback, const Callback<>& onFailed) {
    addVCardRequest(id, nullptr, {this, [callback = PendingCallback(callback)](AbstractVCard& card) {
                                      callback(static_cast<VCard&>(card));
                                  }});
    // The failure callback must be attached before updateVCardData, which runs loadFailed at once
    // when the server call cannot be made.
    if (const Ref<VCard> card = getVCard(id); card && onFailed && !card->isDataLoaded())
        card->addFailureCallback(onFailed);
    updateVCardData();
}

void VCardManager::requestVCard(const VCardDescriptor& user) {
    requestVCards({user}, nullptr);
}

void VCardManager::requestVCards(const std::vector<VCardDescriptor>& users, const Ref<RootObject>& requestContainer) {
    for (VCardDescriptor user : users) {
        if (!isCardID(user.id))
            continue;
        // registerChild is called on the owner without a check, so a descriptor that names none
        // needs the shared container.
        if (!user.requestContainer)
            user.requestContainer = requestContainer;
        addVCardRequest(user.id, user.requestContainer->registerChild(make<VCardRequest>(user)));
    }
    // Runs once after the loop, so that all the new cards share one server call.
    updateVCardData();
}

void VCardManager::updateVCardsByCorporationID(std::string_view id) {
    for (const Ref<AbstractVCard>& card : cards()) {
        if (card.as<VCard>()->getCorporationID() == id)
            card->invalidate();
    }
    updateVCardData();
}

void VCardManager::updateVCardData() {
    std::vector<std::string> toLoad;
    std::vector<std::string> toCheck;
    for (const Ref<AbstractVCard>& card : cards()) {
        if (card->isDeleted()) {
            // An empty record has no user name, so setData marks the card as deleted again and
            // runs handleData, without a server call.
            card->setData({});
        } else if (!card->isValid()) {
            // A card already under way is not loaded twice, but its online status is asked for
            // again. The loading flag must be set before the call, as setData ignores a record for
            // a card that is neither loading nor deleted.
            if (!card->isLoading())
                toLoad.push_back(card->getID());
            card->setLoading(true);
            toCheck.push_back(card->getID());
        }
    }
    if (!toLoad.empty()) {
        const Value ids = Value::listOf(toLoad);
        const auto failed = [this, toLoad](const DataObject&) { loadFailed(toLoad); };
        if (!serverCall("Profile", "getVCard", ValueList(1, ids), {this, &VCardManager::onVCardsReady}, {this, failed},
                        ids))
            loadFailed(toLoad);
    }
    if (!toCheck.empty())
        getOnline(toCheck);
}

void VCardManager::onVCardsReady(const DataObject& answer) {
    // Starts with the ids asked for and loses those answered: of A, B and C with an answer for A
    // and C, B is left.
    std::set<std::string> undelivered;
    for (const Value& id : answer.additional_data.items())
        undelivered.insert(id.toString());
    const auto apply = [](const Ref<VCard>& card, const Value& record) {
        card->setData(record);
        core()->dispatchEvent(CoreEvents::EVENT_VCARD_UPDATE, card);
    };
    for (const auto& [id, record] : answer.value.members()) {
        undelivered.erase(id);
        if (const Ref<VCard> card = getVCard(id))
            apply(card, record);
    }
    // A player that the answer leaves out is one the server no longer has; waiting for the card would hold up whoever
    // asked, the game's own start among them. An answer that is no record of cards says nothing of the players, so
    // those served so are asked for again next time, and a conversation does not hide what they wrote.
    const bool isCards = answer.value.isRecord();
    for (const std::string& id : undelivered) {
        if (const Ref<VCard> card = getVCard(id); card && card->isLoading()) {
            apply(card, Value());
            // Must follow apply, which sets the deleted mark that this clears.
            if (!isCards)
                card->forgetServedAsDeleted();
        }
    }
}

void VCardManager::getOnline(const std::vector<std::string>& ids) {
    const Ref<ChatManager> chat = core()->chatManager();
    // With the chat offline, all these cards are reported offline, though the local player's own
    // stays online. Without a chat manager the statuses stay as they are.
    if (chat && chat->isOnline()) {
        chat->getOnline(ids);
    } else if (chat) {
        for (const std::string& id : ids)
            setOnline(id, false);
    }
}

void VCardManager::handleData(const GameModel& model) {
    if (model.type != CoreEvents::EVENT_ONLINE_CHECKS)
        return;
    for (const auto& [id, isOnline] : model.object["onlineUsers"].members())
        setOnline(id, isOnline.toBool());
}

void VCardManager::setOnline(std::string_view id, bool isOnline) {
    if (const Ref<VCard> card = getVCard(id))
        card->setOnlineStatus(isOnline ? VCard::USER_STATUS_ONLINE : VCard::USER_STATUS_OFFLINE_3_DAYS);
}
