#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/RankingRow.h"

/// An association found by the search: its card, its description and a button to apply to it, or to leave it when it
/// is the player's own. Its record has "corpId", "prestige", "rank", "showMemberCount" and "showPrestige".
class ContainerDirectory final : public RankingRow {
public:
    ContainerDirectory(const FXScreen& screen, Value record);

    std::string getCorpId() const { return data()["corpId"].toString(); }
    /// Nothing for a placeholder.
    std::optional<VCardDescriptorCorporation> requestVCard();
    /// Stands for an association that the page has no more of.
    void revertToDummyElement();
    bool isDummy() const { return mIsDummy; }

    void onDescendantMouseUp(FXElement& element, const FXPointer& pointer) override;

private:
    void onVCard(VCardCorporation& card, VCardRequestCorporation& request);

    bool mIsDummy = false;
};
