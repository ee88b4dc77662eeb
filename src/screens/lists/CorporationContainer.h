#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/RankingRow.h"

/// An association's row. Its record has "corpId", "prestige", "showPrestige", "showMemberCount", "showTimer" and
/// "hideBar". A release anywhere in it selects the row.
class AbstractCorporationContainer : public RankingRow {
public:
    std::string getCorpId() const { return data()["corpId"].toString(); }
    /// Nothing for a placeholder.
    std::optional<VCardDescriptorCorporation> requestVCard();

    void onDescendantMouseUp(FXElement&, const FXPointer& pointer) override { onMouseUp(pointer); }

protected:
    AbstractCorporationContainer(const FXScreen& screen, Value record);

    virtual void onVCard() = 0;
};

/// In a ranking: the record also has "rank", and "endgame" with "delivered".
class CorporationContainer final : public AbstractCorporationContainer {
public:
    CorporationContainer(const FXScreen& screen, Value record)
        : AbstractCorporationContainer(screen, std::move(record)) {}

private:
    void onVCard() override;
};

/// Among friends and rivals, where the row asks for the rank itself.
class RelationsCorporationContainer final : public AbstractCorporationContainer {
public:
    RelationsCorporationContainer(const FXScreen& screen, Value record);

private:
    void onVCard() override;
};
