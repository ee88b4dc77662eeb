#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/RankingRow.h"

/// A row of a title ranking: a leader, or the player below the leaders, with the amount and the prestige that the
/// place earns. It shows once its card has filled it.
class TitleContainer final : public RankingRow {
public:
    /// `data` is a leader's record with "userID", or the player's own; `position` is the place from 1, or -1 below the
    /// leaders.
    TitleContainer(const FXScreen& library, Value data, int resourceID, int position);

    /// The nil GUID without a record.
    std::string getPlayerID() const;
    int position() const { return mPosition; }
    VCardDescriptor requestVCard();

private:
    void onVCard();

    int mResourceID;
    int mPosition;
};
