/*
 * Collects requests for association cards and loads those that are neither valid nor loading in
 * one server call. updateVCardData marks the cards and sends their ids, and onVCardsReady passes
 * the records on. An association missing from the answer has its card forgotten, and the player
 * cards that name it are loaded again through VCardManager.
 */
#include "manager/vcard/VCardManagerCorporation.h"

#include "base/PendingCallback.h"
#include "manager/core/Core.h"
#include "manager/vcard/VCardManager.h"
#include "manager/vcard/VCardRequestCorporation.h"
#include "system/network/DataObject.h"

#include <set>

Ref<AbstractVCard> VCardManagerCorporation::createCard(std::string id) const {
    return make<VCardCorporation>(std::move(id));
}

Ref<VCardCorporation> VCardManagerCorporation::getVCard(std::string_view id) const {
    return findCard(id).as<VCardCorporation>();
}

void VCardManagerCorporation::requestVCard(std::string_view id, const Callback<VCardCorporation&>& callback) {
    const auto serve = [callback = PendingCallback(callback)](AbstractVCard& card) {
        callback(static_cast<VCardCorporation&>(card));
    };
    addVCardRequest(id, nullptr, {this, serve});
    updateVCardData();
}

void VCardManagerCorporation::requestVCard(const VCardDescriptorCorporation& corporation) {
    requestVCards({corporation}, nullptr);
}

void VCardManagerCorporation::requestVCards(const std::vector<VCardDescriptorCorporation>& corporations,
                                            const Ref<RootObject>& requestContainer) {
    for (const VCardDescriptorCorporation& corporation : corporations) {
        if (!isCardID(corporation.id))
            continue;
        // The descriptor's own owner comes first; one of the two must be given, as registerChild
        // is called on it without a check.
        const Ref<RootObject> owner = corporation.requestContainer ? corporation.requestContainer : requestContainer;
        addVCardRequest(corporation.id, owner->registerChild(make<VCardRequestCorporation>(corporation)));
    }
    updateVCardData();
}

void VCardManagerCorporation::updateVCardData() {
    std::vector<std::string> toLoad;
    for (const Ref<AbstractVCard>& card : cards()) {
        if (!card->isValid() && !card->isLoading()) {
            // Must happen before the call: VCardCorporation::setData drops a record for a card
            // that is not loading.
            card->setLoading(true);
            toLoad.push_back(card->getID());
        }
    }
    if (toLoad.empty())
        return;
    const Value ids = Value::listOf(toLoad);
    const auto failed = [this, toLoad](const DataObject&) { loadFailed(toLoad); };
    // A call that returns false is treated like one that fails later: loadFailed gets the same
    // ids.
    if (!serverCall("Corporation", "getVCard", ValueList(1, ids), {this, &VCardManagerCorporation::onVCardsReady},
                    {this, failed}, ids))
        loadFailed(toLoad);
}

void VCardManagerCorporation::onVCardsReady(const DataObject& answer) {
    std::set<std::string> undelivered;
    for (const Value& id : answer.additional_data.items())
        undelivered.insert(id.toString());
    // Player answers are keyed by id, but this one is a list whose records carry their own ID.
    for (const Value& record : answer.value.items()) {
        const std::string id = record["ID"].toString();
        undelivered.erase(id);
        if (const Ref<AbstractVCard> card = findCard(id))
            card->setData(record);
    }
    for (const std::string& id : undelivered) {
        // The id is a copy held by the set, so it outlives the card that forget drops.
        core()->vcardManager()->updateVCardsByCorporationID(id);
        forget(id);
    }
}
