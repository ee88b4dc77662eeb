/*
 * Works out a competition's progress and reward figures and draws them for the rows. The progress
 * bar compares two whole percentages, goods delivered and time gone, which decide its fill, its
 * colour and the place of its clock. Paid sign-ups pass through here too, from the price popup to
 * the tracked purchase.
 */
#include "screens/competitions/CompetitionUtils.h"

#include "base/Numbers.h"
#include "enums/vestrel/ResourceIDs.h"
#include "enums/vestrel/ResourceTypes.h"
#include "manager/analytics/TrackingEvents.h"
#include "manager/competition/TenderingDataNormal.h"
#include "manager/competition/TenderingManager.h"
#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/profile/MtxActionManager.h"
#include "rules/ItemIds.h"
#include "screens/mtx/MTXDialog.h"
#include "system/UI/fxUI/FXImage.h"

#include <algorithm>

namespace {

constexpr const char* CLOCK_LAYOUT_X = "layoutX";

} // namespace

// The 100.0 makes the sum floating point, so large amounts cannot overflow an int. Delivering 150
// of 600 gives 25; the result is not capped at 100.
int CompetitionUtils::deliveredShare(int delivered, int required) {
    return required == 0 ? 0 : toInt32(100.0 * delivered / required);
}

// With a duration of 200, 50 remaining gives 75. Before the start, 250 remaining gives -25, raised
// to 0; a remaining time of -10 gives 105, cut to 100. A duration of 0 or less counts as over,
// which also avoids dividing by zero.
int CompetitionUtils::elapsedShare(int duration, int remaining) {
    if (duration <= 0)
        return 100;
    const double gone = std::min(100.0, (1.0 * duration - remaining) * 100 / duration);
    return std::max(0, toInt32(gone));
}

CompetitionUtils::SecondReward CompetitionUtils::secondReward(int type, int amount, int place) {
    switch (type) {
    case ResourceTypes::PAYMENT:
    case ResourceTypes::PRESTIGE:
        return {TenderingManager::getRewardForPlace(amount, place), true};
    case ResourceTypes::RESEARCH: {
        // Each place down costs one point: an amount of 3 gives 3, 2 and 1 for the first three
        // places, and from the fourth on neither number nor picture.
        const int points = std::max(0, amount - place + 1);
        return {points > 0 ? std::optional(points) : std::nullopt, points > 0};
    }
    case ResourceTypes::LICENCE:
    case ResourceTypes::LOTTERY:
    case ResourceTypes::TOKEN_2:
        // These rewards have no number, and only the first place gets the picture.
        return {std::nullopt, place == 1};
    default:
        return {};
    }
}

void CompetitionUtils::showResourceAndTimeProgress(const TenderingDataNormal& record,
                                                   const TenderingDataNormalParticipant* participant, FXElement& bar) {
    const int delivered = participant ? deliveredShare(participant->getAmount(), record.getRequireAmount()) : 0;
    const int elapsed = elapsedShare(record.getDuration(), record.getRemainingTime());
    bar.setProgress(delivered);
    if (const Ref<FXElement> fill = bar.searchElementByName("mBar"))
        fill->setImage(elapsed > delivered ? "SpriteUIMeterStandardRed" : "SpriteUIMeterStandardGreen");
    const Ref<FXElement> clock = bar.searchElementByName("mClock");
    const Ref<FXElement> background = bar.searchElementByName("mBackground");
    if (!clock || !background)
        return;
    // The clock's first x is kept in its data, because setX below moves it on every call.
    // Measuring from the moved position would make the shifts add up.
    if (!clock->data().has(CLOCK_LAYOUT_X))
        clock->setData(Value::record({{CLOCK_LAYOUT_X, clock->x()}}));
    // From a first x of 20, on a background 300 wide with 50 percent gone, the clock stands at 20
    // + 150 = 170.
    clock->setX(clock->data()[CLOCK_LAYOUT_X].toDouble() + background->width() * elapsed / 100);
}

void CompetitionUtils::setRewardIcon(FXImage& image, const TenderingDataNormalReward& reward) {
    if (reward.getType() != ResourceTypes::TRAIN) {
        image.setImage(reward.getRewardIcon());
        return;
    }
    const bool passengers = reward.getResourceID() == ResourceIDs::PASSENGERS;
    const int engine = ItemIds::getBonusTrainID(core()->gameManager()->getEra(), passengers);
    image.setPng(core()->appURL() + "trains/256/" + std::to_string(engine) + ".atf");
}

// The ID is captured by value, since the popup answers after this call has returned. Both
// callbacks are bound to the core instead of a screen.
void CompetitionUtils::signUpForGold(const std::string& tenderingID) {
    const auto signUp = [tenderingID](int price) {
        // Only a sign-up that the server has taken is a purchase.
        core()->tenderingManager()->acceptTendering(
            tenderingID, true, {core(), [price] { core()->trackPurchase(TrackingEvents::GOLD_COMPETITION, price); }});
    };
    MTXDialog::showMTXPopup(MtxActions::TENDERING_ACCEPT, {core(), signUp}, {},
                            {.mtx = MtxActionManager::getActionCosts(MtxActions::TENDERING_ACCEPT)});
}
