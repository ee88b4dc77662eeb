/*
 * Reads a waiting time out of a breakdown record, stage by stage. The stages build on each other
 * in the order of the getters, from the base to the chaining, and each difference subtracts the
 * stage before. A stage put in between therefore changes the difference that follows it as well.
 */
#pragma once

#include "base/Value.h"

/// How the waiting time at a factory or city comes about. Each stage is the time in seconds after it was applied, and
/// each difference is what that stage added.
class WaitTimeData final {
public:
    explicit WaitTimeData(Value breakdown = {}, int instantLoadingTokens = 0)
        : mData(std::move(breakdown)), mInstantLoadingTokens(instantLoadingTokens) {}

    int getBase() const { return stage("base"); }
    int getWorkload() const { return stage("workload"); }
    int getDemand() const { return stage("demand"); }
    int getInvestment() const { return stage("investments"); }
    int getPersonality() const { return stage("personality"); }
    int getNoob() const { return stage("noob"); }
    int getRelationship() const { return stage("relationship"); }
    int getFiftyPercen() const { return stage("50p"); }
    int getChaining() const { return stage("chaining"); }
    int getFinal() const { return stage("final"); }

    // A base of 100, a workload of 130 and a demand of 120 give differences of 30 and -10; a
    // negative one means that the stage shortened the wait. Together the differences make chaining
    // minus base, and the final time has none of its own.
    int getWorkloadDiff() const { return getWorkload() - getBase(); }
    int getDemandDiff() const { return getDemand() - getWorkload(); }
    int getInvestmentDiff() const { return getInvestment() - getDemand(); }
    int getPersonalityDiff() const { return getPersonality() - getInvestment(); }
    int getNoobDiff() const { return getNoob() - getPersonality(); }
    int getRelationshipDiff() const { return getRelationship() - getNoob(); }
    int getFiftyPercentDiff() const { return getFiftyPercen() - getRelationship(); }
    int getChainingDiff() const { return getChaining() - getFiftyPercen(); }

    int getInstantLoadingTokens() const { return mInstantLoadingTokens; }
    const Value& getAll() const { return mData; }

private:
    int stage(const char* name) const { return mData[name].toInt(); }

    Value mData;
    int mInstantLoadingTokens;
};
