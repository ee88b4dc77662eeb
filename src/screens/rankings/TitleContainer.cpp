/*
 * Fills one row of a title ranking in two steps. The constructor hides the row and hands out a
 * card request through `requestVCard`; the card's arrival then writes amount, prestige and place
 * from the row's own record and shows the row. The prestige starts from a property value, which
 * the title rules adapt to the era and the place, with a bonus for a first place that was
 * defended.
 */
#include "screens/rankings/TitleContainer.h"

#include "base/GUIDUtil.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/icons/ResourceUtil.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/vcard/VCardObject.h"
#include "rules/TitleRules.h"
#include "screens/rankings/TitleRanking.h"
#include "system/lang/Locale.h"

namespace {

/// The money title has no good.
constexpr int MONEY_TITLE_ID = 0;

// The prestige before era and place count. A good has its value in its entry of "const_resources",
// money in a constant of its own.
int tablePrestige(int resourceID) {
    const Ref<IPropertyManager> properties = core()->propertyManager();
    if (resourceID == MONEY_TITLE_ID)
        return properties->getConstProperty("prestige_turnover").toInt();
    return properties->getProperty("const_resources", resourceID)["prestige"].toInt();
}

} // namespace

TitleContainer::TitleContainer(const FXScreen& library, Value data, int resourceID, int position)
    : RankingRow(library, "tContainerTitle", std::move(data)), mResourceID(resourceID), mPosition(position) {
    // `onVCard` shows it again; a row whose card does not arrive stays hidden.
    getContainer()->setVisible(false);
}

std::string TitleContainer::getPlayerID() const {
    const Value id = data()["userID"];
    return id ? id.toString() : std::string(NIL_GUID);
}

VCardDescriptor TitleContainer::requestVCard() {
    VCardObject player;
    player.setShowCorporationEmblem(true);
    // -1 only marks the row below the leaders, so it must not reach the card as a rank.
    if (mPosition != TitleRanking::OUT_OF_TOP_FIVE)
        player.setRank(mPosition);
    VCardDescriptor request = associationOfPlayer(getPlayerID(), {this, [this](VCard&, VCardRequest&) { onVCard(); }});
    request.vcardObject = player;
    return request;
}

void TitleContainer::onVCard() {
    const Ref<FXElement> amount = require("mTextPrestige");
    const double value = data()["Amount"].toDouble();
    if (mResourceID == MONEY_TITLE_ID) {
        amount->setText(Locale::currency(value));
        setPartVisible("mImgPrestige", false);
        setPartVisible("mImgMoney", true);
    } else {
        amount->setText(Locale::translate("IDS_TONS_SHORT_VALUE", {Locale::number(value)}));
        // The tons carry the good's icon.
        setPartVisible("mImgPrestige", false);
        // The picture that shows money for the money title is reused here for the good.
        require("mImgMoney")->setImage(ResourceUtil::getIconName(mResourceID));
        setPartVisible("mImgMoney", true);
    }
    amount->setVisible(true);

    const Ref<GameManager> game = core()->gameManager();
    const int base = titleBasePrestige(tablePrestige(mResourceID), game->getEra());
    const int prestige = titlePlacePrestige(base, mPosition);
    const int defendingPercent = core()->propertyManager()->getConstProperty("defending_champion").toInt();
    // The bonus is for first place alone, and only if the leader's "Titles" say that this very
    // title was defended.
    const int bonus = mPosition == 1
                          ? titleDefendingBonus(base, defendingPercent, TitleRanking::hasDefended(data(), mResourceID))
                          : 0;
    const Ref<FXElement> group = require("mGroupPrestigePlus");
    const Ref<FXElement> text = group->require("mTextPrestigePlus");
    RankingUtils::setPrestigeBgImg(*group->require("mImgBonusPrestige"), *text, prestige, bonus);
    // A prestige of 100 with a bonus of 20 reads "100 + 20", without a bonus "100". At 0 no text
    // is set here, and the group is hidden below.
    if (prestige > 0 && bonus > 0)
        text->setText(Locale::number(prestige) + " + " + Locale::number(bonus));
    else if (prestige > 0)
        text->setText(Locale::number(prestige));
    group->setVisible(prestige > 0 && !game->isGameOver());

    setPartVisible("mTextRank", false);
    // The player's row below the leaders has no number, since its real place is not known here.
    setPartVisible("mTextRanking", mPosition != TitleRanking::OUT_OF_TOP_FIVE);
    if (mPosition != TitleRanking::OUT_OF_TOP_FIVE)
        require("mTextRanking")->setText(Locale::number(mPosition));
    // Comes last, so that the row appears only when all its parts are filled.
    getContainer()->setVisible(true);
}
