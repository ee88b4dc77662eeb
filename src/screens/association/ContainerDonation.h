#pragma once

#include "screens/lists/RankingRow.h"

class VCard;
class VCardRequest;

/// A donor on the headquarters' ladder: his card, his place and the prestige it earned. It stays empty until the card
/// has come.
class ContainerDonation final : public RankingRow {
public:
    /// `position` from 1.
    ContainerDonation(const FXScreen& screen, const std::string& userID, int prestige, int position);

    /// The nil GUID without a donor.
    std::string getPlayerID() const;
    VCardDescriptor requestVCard();
    void dispose() override;

private:
    void onVCard(VCard& card, VCardRequest& request);

    Ref<VCardRequest> mVCardRequest;
    int mPrestige;
    int mPosition;
};
