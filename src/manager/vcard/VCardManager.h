#pragma once

#include "manager/vcard/AbstractVCardManager.h"
#include "manager/vcard/VCard.h"

struct GameModel;

/// The cache of player cards, which also follows who is online. A valid card is served before the request returns.
class VCardManager final : public AbstractVCardManager {
public:
    /// Null when that id was never requested. The card may not be loaded yet.
    Ref<VCard> getVCard(std::string_view id) const;

    /// `onFailed` runs if the card is not loaded yet and the call for it fails.
    void requestVCard(std::string_view id, const Callback<VCard&>& callback = {}, const Callback<>& onFailed = {});
    /// Fills a row. The descriptor needs its `requestContainer`.
    void requestVCard(const VCardDescriptor& user);
    /// `requestContainer` owns the requests that name no owner.
    void requestVCards(const std::vector<VCardDescriptor>& users, const Ref<RootObject>& requestContainer);
    void updateVCardsByCorporationID(std::string_view id);
    void updateVCardData() override;

    void getOnline(const std::vector<std::string>& ids);
    /// Takes the "onlineUsers" of `EVENT_ONLINE_CHECKS`.
    void handleData(const GameModel& model);

private:
    Ref<AbstractVCard> createCard(std::string id) const override;
    void onVCardsReady(const DataObject& answer);
    void setOnline(std::string_view id, bool isOnline);
};
