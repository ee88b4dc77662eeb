/*
 * Keeps one card per id and makes it on the first request. addVCardRequest only queues on the
 * card: fetching is left to updateVCardData, which a subclass supplies and which has to run
 * afterwards for a stale card to be loaded. Failure and invalidation pass over ids that are not
 * cached.
 */
#include "manager/vcard/AbstractVCardManager.h"

#include "base/GUIDUtil.h"
#include "manager/vcard/AbstractVCardRequest.h"

bool AbstractVCardManager::isCardID(std::string_view id) {
    return !id.empty() && id != NIL_GUID && id != "-1";
}

Ref<AbstractVCard> AbstractVCardManager::findCard(std::string_view id) const {
    const auto found = mCards.find(id);
    return found == mCards.end() ? nullptr : found->second;
}

std::vector<Ref<AbstractVCard>> AbstractVCardManager::cards() const {
    std::vector<Ref<AbstractVCard>> all;
    for (const auto& [id, card] : mCards)
        all.push_back(card);
    return all;
}

void AbstractVCardManager::addVCardRequest(std::string_view id, const Ref<AbstractVCardRequest>& request,
                                           const Callback<AbstractVCard&>& callback) {
    if (!isCardID(id))
        return;
    // Held in a Ref of its own, since a valid card serves the request within this call, and
    // whoever is served may change the cache.
    Ref<AbstractVCard> card = findCard(id);
    if (!card)
        card = mCards[std::string(id)] = createCard(std::string(id));
    if (request)
        card->addContainer(request);
    if (callback)
        card->addCallback(callback);
}

void AbstractVCardManager::loadFailed(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (const Ref<AbstractVCard> card = findCard(id))
            card->loadFailed();
    }
}

void AbstractVCardManager::invalidate(std::string_view id) {
    if (const Ref<AbstractVCard> card = findCard(id))
        card->invalidate();
}

void AbstractVCardManager::reloadVCard(std::string_view id) {
    if (const Ref<AbstractVCard> card = findCard(id)) {
        // Has to come before the pass, which asks only for stale cards.
        card->invalidate();
        updateVCardData();
    }
}

void AbstractVCardManager::clear() {
    killArray(mCards);
}

void AbstractVCardManager::dispose() {
    clear();
    RootObject::dispose();
}
