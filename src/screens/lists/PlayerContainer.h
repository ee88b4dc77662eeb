#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/RankingRow.h"

/// A player's row. Its record has "userID", "rank", "prestige", "showCorpTitle" and "showCorpEmblem"; in the endgame's
/// transport list also "delivered" and "full".
class PlayerContainer final : public RankingRow {
public:
    PlayerContainer(const FXScreen& screen, Value record, bool endgameTransportsList = false);

    std::string getPlayerID() const { return data()["userID"].toString(); }
    int rank() const { return data()["rank"].toInt(); }
    /// The list passes its rows' requests to the card manager in one batch.
    VCardDescriptor requestVCard();

private:
    void onVCard();

    bool mEndgameTransportsList;
};
