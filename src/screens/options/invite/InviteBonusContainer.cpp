/*
 * Fills one bonus row and answers what a bonus is called and what it is worth. Gold bonuses are
 * recognised by ReferralRules, while the others take their name from the table here and their
 * amount from a constant of the property manager. The row first hides its optional parts, then the
 * state of the bonus decides what is shown beside the name.
 */
#include "screens/options/invite/InviteBonusContainer.h"

#include "manager/core/Core.h"
#include "manager/properties/IPropertyManager.h"
#include "rules/ReferralRules.h"
#include "screens/options/invite/InviteContainer.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

/// The names of a friend's four steps, each worth the prestige of a constant of the game's tables.
struct PrestigeBonus {
    int id;
    const char* name;
};

constexpr PrestigeBonus PRESTIGE_BONUSES[] = {
    {ReferralBonusTypes::INVITATION_ACCPETED, "IDS_INVITE_FRIENDS_INTRO_PRESTIGE_AVATAR"},
    {ReferralBonusTypes::FINISHED_TUTORIAL, "IDS_INVITE_FRIENDS_INTRO_PRESTIGE_TUTORIAL"},
    {ReferralBonusTypes::REACHED_MIN_TRAINS, "IDS_INVITE_FRIENDS_INTRO_PRESTIGE_TRAINS"},
    {ReferralBonusTypes::JOINED_CORPORATION, "IDS_INVITE_FRIENDS_INTRO_PRESTIGE_CORPORATION"},
};

// Searches by the id member and gives null for an id outside the table, so callers must test the
// result.
const PrestigeBonus* prestigeBonus(int bonusID) {
    const auto* found = std::ranges::find(PRESTIGE_BONUSES, bonusID, &PrestigeBonus::id);
    return found != std::end(PRESTIGE_BONUSES) ? found : nullptr;
}

} // namespace

std::string InviteBonusContainer::nameOf(int bonusID) {
    // All gold bonuses share one name, and the amount tells them apart.
    if (ReferralRules::isGoldBonus(bonusID))
        return "IDS_INVITE_FRIENDS_BOUGHT_GOLD";
    const PrestigeBonus* bonus = prestigeBonus(bonusID);
    return bonus ? bonus->name : "missing ID";
}

int InviteBonusContainer::amountOf(int bonusID) {
    if (ReferralRules::isGoldBonus(bonusID))
        return ReferralRules::goldOfBonus(bonusID);
    // A bonus without a constant is worth 0, and the property manager is not asked for it.
    const char* prestige = ReferralRules::prestigeConstant(bonusID);
    return prestige ? core()->propertyManager()->getConstProperty(prestige).toInt() : 0;
}

InviteBonusContainer::InviteBonusContainer(const FXScreen& screen, const Value& bonus)
    : TemplateRow(screen, "tUIContainerBonus", bonus) {
    const Ref<FXElement> container = getContainer();

    // InviteContainer uses a template of the same name for a friend who plays, so the parts are
    // hidden here and just the fitting button is brought back.
    for (const std::string_view part : {"mTextPlayerName", "mServer", "mBtBonusGold", "mBtBonusPrestige"})
        container->require(part)->setVisible(false);
    const int id = bonus["id"].toInt();
    // A gold bonus in state 3 gets "mBtBonusGold" with its amount, and a prestige bonus gets the
    // other button. States 4 and 6 put a text where the date stands. State 5 falls to the default,
    // which leaves the name alone.
    switch (bonus["state"].toInt()) {
    case InviteContainer::STATUS_BONUS_ACHIEVED: {
        const Ref<FXElement> button =
            container->require(ReferralRules::isGoldBonus(id) ? "mBtBonusGold" : "mBtBonusPrestige");
        button->setVisible(true);
        button->require("mValue")->setText(Locale::number(amountOf(id)));
        break;
    }
    case InviteContainer::STATUS_BONUS_GIVED:
        container->require("mTextDate")->setText("IDS_INVITE_FRIENDS_BONUS_ALREADY_COLLECTED");
        break;
    case InviteContainer::STATUS_BONUS_NOT_ACHIEVED_CUSTOM:
        container->require("mTextDate")->setText("IDS_INVITE_FRIENDS_NOT_DONE_YET");
        break;
    default:
        break;
    }
    container->require("mTextBonusName")->setText(nameOf(id));
}
