/*
 * Keeps what players hold in purses and books changes of money and prestige on ledger pages.
 * Incoming amounts go through `credit`, which caps them, and outgoing ones through `pay`, which
 * refuses before it changes anything. Both change the purse first and the matching ledger line
 * after it, so a refused payment leaves neither touched.
 */
#include "localworld/world/Ledger.h"

#include "enums/vestrel/ServerExceptions.h"
#include "localworld/world/Balancing.h"
#include "localworld/world/Players.h"
#include "localworld/world/Station.h"

#include <limits>

namespace localworld {
namespace {

/// The client keeps amounts in 32 bits.
constexpr std::int64_t MAX_HELD = std::numeric_limits<int>::max();
/// Makes all page numbers equally long, so that their keys sort by time.
constexpr Time FIRST_PAGE_NUMBER = 1'000'000;

struct Purse {
    std::map<int, int> amounts;
    STORED(Purse, amounts)
};

// Finds or opens the line that a booking adds to. The page number is the age rounded down to the
// span: at an age of 7.5 hours, a player who is no rival gets page 1000007. A booking for another
// era goes on the page of that era's start. The reference points into the page's vector, so use it
// before another line is added there.
LedgerLine& ledgerLine(World& world, const Id& playerId, int resource, const Booking& booking) {
    const Time span = world.get<Player>(playerId).isRival() ? DAY : HOUR;
    const Time age = world.now() - world.startedAt();
    const int currentEra = world.era();
    const int era = booking.era < 0 ? currentEra : booking.era;
    const Time pageAge = era == currentEra ? age - age % span : world.eraStart(era) - world.startedAt();

    LedgerPage& page = world.edit<LedgerPage>(playerId + "/" + std::to_string(FIRST_PAGE_NUMBER + pageAge / HOUR));
    page.from = world.startedAt() + pageAge;
    for (LedgerLine& line : page.lines) {
        if (line.subType == booking.subType && line.type == booking.type && line.resource == resource)
            return line;
    }
    return page.lines.emplace_back(LedgerLine{resource, booking.type, booking.subType, era});
}

bool isInLedger(int resource) {
    return resource == ResourceTypes::MONEY || resource == ResourceTypes::PRESTIGE;
}

int credit(World& world, const Id& playerId, int resource, std::int64_t amount, std::int64_t limit,
           const Booking& booking) {
    if (amount < 0)
        throw std::logic_error("a negative amount cannot be given");
    if (amount == 0)
        return 0;
    int& held = world.edit<Purse>(playerId).amounts[resource];
    // The room left decides: with a limit of 1000, 900 held and 250 given, 100 is credited, and
    // for money the other 150 goes to `exceeded`. A purse already above the limit has negative
    // room, which is clamped to 0, so nothing is taken away.
    const int credited = static_cast<int>(std::clamp<std::int64_t>(std::min(limit, MAX_HELD) - held, 0, amount));
    held += credited;
    if (isInLedger(resource)) {
        LedgerLine& line = ledgerLine(world, playerId, resource, booking);
        line.income += credited;
        line.exceeded += amount - credited;
    }
    return credited;
}

} // namespace

int amountOf(World& world, const Id& playerId, int resource) {
    const auto& amounts = amountsOf(world, playerId);
    const auto found = amounts.find(resource);
    return found == amounts.end() ? 0 : found->second;
}

const std::map<int, int>& amountsOf(World& world, const Id& playerId) {
    return world.get<Purse>(playerId).amounts;
}

std::vector<const LedgerPage*> ledgerOf(World& world, const Id& playerId) {
    return world.withPrefix<LedgerPage>(playerId + "/");
}

void pay(World& world, const Id& playerId, int resource, std::int64_t amount, const Booking& booking) {
    require(amount >= 0, "a negative amount cannot be paid", Refusal::BAD_PARAMETER);
    if (amount > amountOf(world, playerId, resource)) {
        // For any other resource the client takes this type of refusal for a fatal error.
        if (isInLedger(resource))
            throw Refusal(ServerExceptions::RESOURCE, resource, "not enough money or prestige");
        throw Refusal(Refusal::NOT_ENOUGH, "not enough of resource " + std::to_string(resource));
    }
    // Stops here so that a zero payment opens no ledger line.
    if (amount == 0)
        return;
    // The check above keeps `amount` within what is held, so the cast loses nothing.
    world.edit<Purse>(playerId).amounts[resource] -= static_cast<int>(amount);
    if (isInLedger(resource))
        ledgerLine(world, playerId, resource, booking).outcome -= amount;
}

bool useCoupon(World& world, const Id& playerId, int coupon) {
    // Checked first because `pay` would refuse the call where a plain false is wanted.
    if (amountOf(world, playerId, coupon) == 0)
        return false;
    pay(world, playerId, coupon, 1);
    return true;
}

void grant(World& world, const Id& playerId, int resource, std::int64_t amount, const Booking& booking) {
    credit(world, playerId, resource, amount, MAX_HELD, booking);
}

int earn(World& world, const Id& playerId, std::int64_t amount, const Booking& booking) {
    return credit(world, playerId, ResourceTypes::MONEY, amount, moneyLimit(world, playerId), booking);
}

int goldPrice(World& world, const Id& playerId, const std::string& action) {
    const Value price = world.balancing().table("const_payment_costs")[action];
    if (price.isNone())
        throw std::logic_error("there is no gold price for " + action);
    // The table's price is just the starting point: what counts is the price that the quote
    // carries after its handlers have run.
    return world.raise(PriceQuote{playerId, PriceQuote::Item::GOLD_ACTION, price.toInt(), action}).price;
}

} // namespace localworld
