/*
 * Turns the running times after each stage into signed differences between neighbouring stages.
 * The chain runs base, workload, demand, investment, personality, noob, fifty per cent, chaining,
 * and each getter compares its stage with the one before. The sign that dataTransformer() puts in
 * front is what getTimeColor() reads.
 */
#include "screens/factory/WaitingTimeCalculator.h"

#include "screens/utils/ColorUtils.h"
#include "system/lang/Locale.h"

#include <cstdlib>

std::uint32_t WaitingTimeCalculator::getTimeColor(std::string_view text) {
    if (text.starts_with('+'))
        return ColorUtils::COLOR_RED;
    return text.starts_with('-') ? ColorUtils::COLOR_GREEN : ColorUtils::COLOR_BLACK;
}

std::string WaitingTimeCalculator::dataTransformer(int earlier, int later) {
    // The size is worded without a sign, which is added below: from 600 to 480 gives "-" and the
    // wording of 120 seconds. Equal times get no sign and so appear black.
    const std::string time = Locale::countdownWithoutHours(std::abs(later - earlier));
    if (later == earlier)
        return time;
    return (later < earlier ? "-" : "+") + time;
}

int WaitingTimeCalculator::getWorkload() const {
    // A city's workload is read from the raw record under its own key.
    return mIsCity ? mStages.getAll()["utilisation"].toInt() : mStages.getWorkload();
}

std::string WaitingTimeCalculator::getBaseTime() const {
    return Locale::countdownWithoutHours(mStages.getBase());
}

std::string WaitingTimeCalculator::getFinalTime() const {
    return Locale::countdownWithoutHours(mStages.getFinal());
}

std::string WaitingTimeCalculator::getWorkloadTime() const {
    return dataTransformer(mStages.getBase(), getWorkload());
}

std::string WaitingTimeCalculator::getDemandTime() const {
    return dataTransformer(getWorkload(), mStages.getDemand());
}

std::string WaitingTimeCalculator::getInvestmentTime() const {
    return dataTransformer(mStages.getDemand(), mStages.getInvestment());
}

std::string WaitingTimeCalculator::getPersonalityTime() const {
    // A city has no demand or investment stage, so its personality step starts from the workload.
    return dataTransformer(mIsCity ? getWorkload() : mStages.getInvestment(), mStages.getPersonality());
}

std::string WaitingTimeCalculator::getNoobTime() const {
    return dataTransformer(mStages.getPersonality(), mStages.getNoob());
}

std::string WaitingTimeCalculator::getFiftyPercentTime() const {
    return dataTransformer(mStages.getNoob(), mStages.getFiftyPercen());
}

std::string WaitingTimeCalculator::getChainingTime() const {
    return dataTransformer(mStages.getFiftyPercen(), mStages.getChaining());
}
