#pragma once

#include "manager/vcard/AbstractVCardManager.h"
#include "manager/vcard/VCardCorporation.h"

/// The cache of association cards. An association that the server no longer knows is dropped and never served.
class VCardManagerCorporation final : public AbstractVCardManager {
public:
    /// Null when that id was never requested. The card may not be loaded yet.
    Ref<VCardCorporation> getVCard(std::string_view id) const;

    void requestVCard(std::string_view id, const Callback<VCardCorporation&>& callback = {});
    /// Fills a row. The descriptor needs its `requestContainer`.
    void requestVCard(const VCardDescriptorCorporation& corporation);
    /// `requestContainer` owns the requests that name no owner.
    void requestVCards(const std::vector<VCardDescriptorCorporation>& corporations,
                       const Ref<RootObject>& requestContainer);
    void updateVCardData() override;

private:
    Ref<AbstractVCard> createCard(std::string id) const override;
    void onVCardsReady(const DataObject& answer);
};
