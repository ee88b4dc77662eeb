#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/lists/IContainer.h"
#include "screens/lists/TemplateRow.h"

class FXScreen;

/// Base of the rows of rankings.
class RankingRow : public TemplateRow, public IContainer {
protected:
    RankingRow(const FXScreen& screen, std::string_view templateName, Value record);

    /// A rank of up to two digits is shown large, a higher one small.
    void showRank(int rank);
    /// Shows the prestige that an endgame result brings, on a badge that fits it.
    void showPrestigePlus(int prestige);
    /// A request for the card of the player of the row that fills only the association's name, in "mTextStatus",
    /// and its crest, in "mImgAssociation".
    VCardDescriptor associationOfPlayer(const std::string& userID, const Callback<VCard&, VCardRequest&>& onCard);
    /// For a part that only some templates have.
    void setPartVisible(std::string_view name, bool visible);
};

namespace RankingUtils {

/// Gives a prestige badge and the text on it the width that the amounts need.
void setPrestigeBgImg(FXElement& bg, FXElement& textInside, int prestige, int prestigeBonus);

} // namespace RankingUtils
