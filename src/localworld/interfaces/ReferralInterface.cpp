/*
 * Keeps one record for each pair of inviting player and invited e-mail, and moves it from invited
 * to registered to activated. `noteRegistration` and `noteArrival` find records by e-mail; once
 * the friend's player id is known, `earnReferralBonuses` finds them by that id after the friend's
 * successful calls and adds the bonuses reached. The inviting player lists the records with
 * `getReferralList` and collects with `giveBonus`. Records are stored under owner and e-mail,
 * which lets both of these read a single player's records by prefix.
 */
#include "enums/vestrel/ResourceTypes.h"
#include "localworld/game/Call.h"
#include "localworld/world/Associations.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Ledger.h"
#include "localworld/world/Quests.h"
#include "localworld/world/Referrals.h"
#include "localworld/world/Trains.h"
#include "rules/ReferralRules.h"

// The friends whom a player has invited, and what their progress earns the player. The lobby sends the invitation and
// tells the world when the friend registers and arrives.

namespace localworld {
namespace {

// The status only moves forward in the two note functions, and may go from INVITED straight to
// ACTIVATED.
enum InvitationStatus { INVITED = 0, REGISTERED = 1, ACTIVATED = 2 };
/// A friend who owns this many trains has earned the trains bonus.
constexpr size_t FRIEND_MIN_TRAINS = 5;
// `giveBonus` pays out only in the state EARNED and then sets COLLECTED.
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
    // Zero until the friend registers, or arrives without a noted registration.
    Time joinedAt = 0;
    std::vector<ReferralBonus> bonuses;
    STORED(Referral, owner, status, email, friendId, invitedAt, joinedAt, bonuses)
};

// Owner and e-mail must not change once stored, as `giveBonus` rebuilds the key from them. The
// slash ends the owner's id: the prefix "12/" does not match a key of player 123.
std::string referralKey(const Referral& referral) {
    return referral.owner + "/" + referral.email;
}

std::int64_t unixSeconds(Time moment) {
    return moment / SECOND;
}

Value bonusRecord(const ReferralBonus& bonus) {
    Value record = Value::record({{"id", bonus.id}, {"state", bonus.state}});
    // The field is left out while nobody has earned the bonus.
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

// Inviting the same address again replaces the record, with its status and bonuses; `hasInvited`
// tells beforehand whether there is one.
void recordInvitation(World& world, const Id& playerId, const std::string& email) {
    world.transaction([&] {
        const Referral referral{playerId, INVITED, email, {}, world.now(), 0, {}};
        world.edit<Referral>(referralKey(referral)) = referral;
    });
}

bool hasInvited(World& world, const Id& playerId, const std::string& email) {
    return world.find<Referral>(playerId + "/" + email) != nullptr;
}

void noteRegistration(World& world, const std::string& email) {
    world.transaction([&] {
        // Walks a copy, so that `edit` cannot disturb the loop. Several players may have invited
        // the same address, and each of their records moves on.
        for (const auto& [key, referral] : std::map(world.all<Referral>())) {
            if (referral.email != email || referral.status != INVITED)
                continue;
            Referral& registered = world.edit<Referral>(key);
            registered.status = REGISTERED;
            registered.joinedAt = world.now();
        }
    });
}

void noteArrival(World& world, const std::string& email, const Id& friendPlayerId) {
    world.transaction([&] {
        for (const auto& [key, referral] : std::map(world.all<Referral>())) {
            // An activated record is skipped because the assignment below replaces the whole bonus
            // list and would wipe out what was earned or collected since. Players who invited
            // their own address do not become their own friend.
            if (referral.email != email || referral.status == ACTIVATED || referral.owner == friendPlayerId)
                continue;
            Referral& activated = world.edit<Referral>(key);
            activated.status = ACTIVATED;
            activated.friendId = friendPlayerId;
            if (activated.joinedAt == 0)
                activated.joinedAt = world.now();
            // Only what the friend has earned is listed; the client shows the rest as still to come.
            activated.bonuses = {{ReferralBonusTypes::INVITATION_ACCPETED, EARNED, friendPlayerId}};
        }
    });
}

/// What a friend who has arrived does earns the sender the bonuses of the steps that the friend has reached.
ON_EVENT(CallSucceeded, earnReferralBonuses) {
    const Id& friendId = event.call.playerId();
    // The keys are gathered first, so that no record is edited while the collection is being
    // walked.
    std::vector<std::string> keys;
    for (const auto& [key, referral] : world.all<Referral>()) {
        if (referral.status == ACTIVATED && referral.friendId == friendId)
            keys.push_back(key);
    }
    // This runs after successful calls of players whom nobody invited too, so it leaves before the
    // lookups of quests, trains and association.
    if (keys.empty())
        return;
    const std::pair<int, bool> steps[] = {
        {ReferralBonusTypes::FINISHED_TUTORIAL, hasFinishedQuests(world, friendId)},
        {ReferralBonusTypes::REACHED_MIN_TRAINS, trainsOf(world, friendId).size() >= FRIEND_MIN_TRAINS},
        {ReferralBonusTypes::JOINED_CORPORATION, associationOf(world, friendId) != nullptr},
    };
    // A bonus already listed is not added again, whatever its state, so a collected one cannot be
    // earned twice. Nor is one taken back: a friend who leaves the association later does not
    // remove the bonus for joining.
    for (const std::string& key : keys) {
        for (const auto& [bonusId, isReached] : steps) {
            const auto& bonuses = world.get<Referral>(key).bonuses;
            if (isReached &&
                std::ranges::none_of(bonuses, [&](const ReferralBonus& bonus) { return bonus.id == bonusId; }))
                world.edit<Referral>(key).bonuses.push_back({bonusId, EARNED, friendId});
        }
    }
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
            // Only a bonus that some friend has earned can match; otherwise the search goes on.
            if (bonus.id != bonusId || bonus.grantedBy.empty())
                continue;
            // A second attempt finds COLLECTED and is refused.
            require(bonus.state == EARNED, "the bonus is not there to collect");
            bonus.state = COLLECTED;
            // The bonus id decides the currency: gold bonuses have their amount in the rules,
            // while prestige is looked up in the balancing under the name the rules give.
            if (ReferralRules::isGoldBonus(bonusId))
                grant(world, call.playerId(), ResourceTypes::PAYMENT, ReferralRules::goldOfBonus(bonusId));
            else if (const char* entry = ReferralRules::prestigeConstant(bonusId))
                grant(world, call.playerId(), ResourceTypes::PRESTIGE,
                      static_cast<std::int64_t>(world.balancing().constant(entry)));
            return true;
        }
    }
    // Reached when the player has no referral for this friend, or the friend has not earned this
    // bonus.
    throw Refusal(Refusal::NOT_POSSIBLE, "no such bonus");
}

} // namespace localworld
