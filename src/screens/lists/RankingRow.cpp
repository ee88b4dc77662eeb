/*
 * Common drawing steps for ranking rows: a rank in one of two text fields, a prestige badge sized
 * to its amount, and a card request limited to the association. They work on the template instance
 * that the base row has already added, so a subclass can call them from its constructor on.
 */
#include "screens/lists/RankingRow.h"

#include "manager/vcard/VCardObject.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

RankingRow::RankingRow(const FXScreen& screen, std::string_view templateName, Value record)
    : TemplateRow(screen, templateName, std::move(record)) {
    setUpdatesEveryFrame(false);
}

VCardDescriptor RankingRow::associationOfPlayer(const std::string& userID,
                                                const Callback<VCard&, VCardRequest&>& onCard) {
    VCardObjectCorporation association;
    association.setShowCorporationName(true);
    association.setExtraNameField(require("mTextStatus"));
    association.setExtraEmblemField(require("mImgAssociation"));
    VCardDescriptor request{userID, this, getContainer(), {}, onCard};
    request.corporation = {.containerFX = getContainer(), .vcardObject = association};
    return request;
}

void RankingRow::setPartVisible(std::string_view name, bool visible) {
    if (const Ref<FXElement> part = searchElementByName(name))
        part->setVisible(visible);
}

// Picks one of two fields: 99 goes to "mTextRanking", 100 to "mTextRank". A rank of 0 or less
// hides both, yet its text is still written to "mTextRanking", so the template needs that field
// even then.
void RankingRow::showRank(int rank) {
    constexpr int HIGHEST_LARGE_RANK = 99;
    const bool isLarge = rank <= HIGHEST_LARGE_RANK;
    setPartVisible("mTextRanking", isLarge && rank > 0);
    setPartVisible("mTextRank", !isLarge);
    require(isLarge ? "mTextRanking" : "mTextRank")->setText(Locale::number(rank));
}

void RankingRow::showPrestigePlus(int prestige) {
    const Ref<FXElement> group = require("mGroupPrestigePlus");
    const Ref<FXElement> text = group->require("mTextPrestigePlus");
    RankingUtils::setPrestigeBgImg(*group->require("mImgBonusPrestige"), *text, prestige, 0);
    text->setText(Locale::number(prestige));
    group->setVisible(true);
}

// A bonus beside a positive prestige takes the widest badge, whatever the amounts. Otherwise
// prestige alone decides: 999 gives width 129, 1,000 gives 166 and 100,000 gives 200.
void RankingUtils::setPrestigeBgImg(FXElement& bg, FXElement& textInside, int prestige, int prestigeBonus) {
    struct Badge {
        const char* image;
        int width;
    };
    const Badge badge = (prestige > 0 && prestigeBonus > 0) || prestige > 99'999
                            ? Badge{"SpriteUIBonusPrestige_200x60", 200}
                        : prestige > 999 ? Badge{"SpriteUIBonusPrestige_166x60", 166}
                                         : Badge{"SpriteUIBonusPrestige_129x60", 129};
    bg.setImage(badge.image);
    bg.setWidth(badge.width);
    textInside.setWidth(badge.width);
}
