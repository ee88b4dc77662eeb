#pragma once

#include "base/Value.h"
#include "region/objects/WaitTimeData.h"

#include <cstdint>
#include <string>

/// Words the stages of a loading waiting time. A step reads "-" when it shortens the wait and "+" when it lengthens it.
class WaitingTimeCalculator final {
public:
    /// A city's record has only the stages base, utilisation and personality.
    explicit WaitingTimeCalculator(const Value& record, bool isCity = false) : mStages(record), mIsCity(isCity) {}

    /// Green for a step that shortens the wait, red for one that lengthens it, else black.
    static std::uint32_t getTimeColor(std::string_view text);

    /// The seconds after each stage.
    const WaitTimeData& stages() const { return mStages; }
    int getWorkload() const;

    std::string getBaseTime() const;
    std::string getFinalTime() const;

    std::string getWorkloadTime() const;
    std::string getDemandTime() const;
    std::string getInvestmentTime() const;
    std::string getPersonalityTime() const;
    std::string getNoobTime() const;
    std::string getFiftyPercentTime() const;
    std::string getChainingTime() const;

    /// The change from one time to the next: "-" and what it saves, "+" and what it adds, or a plain zero.
    static std::string dataTransformer(int earlier, int later);

private:
    WaitTimeData mStages;
    bool mIsCity;
};
