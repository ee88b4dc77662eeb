#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/RankingRow.h"

/// A player as a line of the association's lists: the card with the crest of the player's association, a visit
/// button and an options button. Its record has "userID", and optionally "title" (0 without), "rank" and
/// "showCorpEmblem". The screen that shows it handles its buttons' clicks.
class ContainerMemberCorporation final : public RankingRow {
public:
    ContainerMemberCorporation(const FXScreen& screen, Value record);

    std::string getUserID() const { return data()["userID"].toString(); }
    int getMemberTitle() const { return data()["title"].toInt(); }
    /// For the batch that the list sends.
    VCardDescriptor requestVCard();
    /// Offers the options as far as the viewer's title reaches, and moves the visit button to match.
    void enableButtons();

    void dispose() override;

private:
    void onVCard(VCard& card, VCardRequest& request);

    /// The request through which the card came; it ends with the row.
    Ref<VCardRequest> mVCardRequest;
    double mPosTopY = 0;
    double mPosCenterY = 0;
};
