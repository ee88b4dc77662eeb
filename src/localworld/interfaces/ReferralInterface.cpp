#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "rules/ReferralRules.h"

// The friends whom a player has invited, and what their progress earns the player. No mail leaves the local world,
// so a new player finds a few invitations made already: one still open, one friend who has registered and one who
// plays and has earned bonuses.

namespace localworld {
namespace {

enum InvitationStatus { INVITED = 0, REGISTERED = 1, ACTIVATED = 2 };
enum BonusState { EARNED = 3, COLLECTED = 4, DENIED = 5, NOT_EARNED = 6 };

struct ReferralBonus {
    int id = 0;
    int state = NOT_EARNED;
    /// The friend whose progress earned it; empty while it is not earned.
    Id grantedBy;
    STORED(ReferralBonus, id, state, grantedBy)
};

struct Referral {
    Id owner;
    int status = INVITED;
    std::string email;
    /// Empty until the friend has registered.
    Id friendId;
    Time invitedAt = 0;
    Time joinedAt = 0;
    std::vector<ReferralBonus> bonuses;
    STORED(Referral, owner, status, email, friendId, invitedAt, joinedAt, bonuses)
};

std::string referralKey(const Referral& referral) {
    return referral.owner + "/" + referral.email;
}

std::int64_t unixSeconds(Time moment) {
    return moment / SECOND;
}

Value bonusRecord(const ReferralBonus& bonus) {
    Value record = Value::record({{"id", bonus.id}, {"state", bonus.state}});
    if (!bonus.grantedBy.empty())
        record.set("grantedBy", bonus.grantedBy);
    return record;
}

Value referralRecord(const Referral& referral) {
    Value bonuses = Value::list();
    for (const ReferralBonus& bonus : referral.bonuses)
        bonuses.push(bonusRecord(bonus));
    return Value::record({{"status", referral.status},
                          {"invitingTime", unixSeconds(referral.invitedAt)},
                          {"joinTime", referral.joinedAt != 0 ? Value(unixSeconds(referral.joinedAt)) : Value()},
                          {"invitedEmail", referral.email},
                          {"invitedAccountId", referral.friendId},
                          {"bonus", bonuses}});
}

} // namespace

ON_EVENT(PlayerSettled, seedReferrals) {
    if (event.player.isRival())
        return;
    const Id& owner = event.player.id;
    const Time now = world.now();
    const Id friendId = world.newId();
    const Referral seeds[] = {
        {owner, INVITED, "lena.brandt@example.org", {}, now - 3 * DAY, 0, {}},
        {owner, REGISTERED, "tom.ruiz@example.org", world.newId(), now - 6 * DAY, now - 5 * DAY, {}},
        {owner,
         ACTIVATED,
         "mara.koenig@example.org",
         friendId,
         now - 9 * DAY,
         now - 8 * DAY,
         {{ReferralBonusTypes::INVITATION_ACCPETED, COLLECTED, friendId},
          {ReferralBonusTypes::FINISHED_TUTORIAL, EARNED, friendId},
          {ReferralBonusTypes::BOUGHT_GOLD + 50, EARNED, friendId}}},
    };
    for (const Referral& referral : seeds)
        world.edit<Referral>(referralKey(referral)) = referral;
}

SERVER_FUNCTION(Profile, getReferralList) {
    Value list = Value::list();
    for (const Referral* referral : world.withPrefix<Referral>(call.playerId() + "/"))
        list.push(referralRecord(*referral));
    return list;
}

/// Collects an earned bonus: the prestige of the friend's step, or the gold that the friend's purchase brought.
SERVER_FUNCTION(Profile, giveBonus) {
    const int bonusId = call[0].integer(1);
    const Id friendId = call[1].id();
    for (const Referral* found : world.withPrefix<Referral>(call.playerId() + "/")) {
        if (found->friendId != friendId)
            continue;
        Referral& referral = world.edit<Referral>(referralKey(*found));
        for (ReferralBonus& bonus : referral.bonuses) {
            if (bonus.id != bonusId || bonus.grantedBy.empty())
                continue;
            require(bonus.state == EARNED, "the bonus is not there to collect");
            bonus.state = COLLECTED;
            if (ReferralRules::isGoldBonus(bonusId))
                grant(world, call.playerId(), ResourceTypes::PAYMENT, ReferralRules::goldOfBonus(bonusId));
            else if (const char* entry = ReferralRules::prestigeConstant(bonusId))
                grant(world, call.playerId(), ResourceTypes::PRESTIGE,
                      static_cast<std::int64_t>(world.balancing().constant(entry)));
            return true;
        }
    }
    throw Refusal(Refusal::NOT_POSSIBLE, "no such bonus");
}

} // namespace localworld
