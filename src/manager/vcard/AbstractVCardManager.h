#pragma once

#include "manager/vcard/AbstractVCard.h"
#include "manager/vcard/VCardDescriptor.h"

#include <map>

/// A cache of cards. Every request ends with a pass that asks the server for all stale cards in one call.
class AbstractVCardManager : public RootObject {
public:
    /// Makes a cached card stale, without a server call.
    void invalidate(std::string_view id);
    /// Asks for a cached card again.
    void reloadVCard(std::string_view id);
    void clear();
    virtual void updateVCardData() = 0;

    void dispose() override;

protected:
    /// False for the ids that stand for nobody.
    static bool isCardID(std::string_view id);

    Ref<AbstractVCard> findCard(std::string_view id) const;
    /// Queues either or both on the card, which is made when it is not cached yet.
    void addVCardRequest(std::string_view id, const Ref<AbstractVCardRequest>& request,
                         const Callback<AbstractVCard&>& callback = {});
    /// A copy, as serving a card may request others.
    std::vector<Ref<AbstractVCard>> cards() const;
    /// The call for these cards failed or was dropped, so that they are asked for again by the next pass.
    void loadFailed(const std::vector<std::string>& ids);
    void forget(const std::string& id) { mCards.erase(id); }

private:
    virtual Ref<AbstractVCard> createCard(std::string id) const = 0;

    std::map<std::string, Ref<AbstractVCard>, std::less<>> mCards;
};
