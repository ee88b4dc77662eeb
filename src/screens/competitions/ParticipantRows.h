#pragma once

#include "manager/competition/TenderingDataCity.h"
#include "screens/lists/RankingRow.h"

#include <optional>

class CountDown;
class TenderingDataNormal;
class TenderingDataNormalParticipant;

/// A player who has signed up for a delivery competition: place, progress or time needed, and what the place brings.
class TenderingContainerNormalParticipant final : public RankingRow {
public:
    static constexpr const char* TEMPLATE = "tUIContainerCompetitionResult";

    TenderingContainerNormalParticipant(const FXScreen& screen, Ref<TenderingDataNormalParticipant> participant,
                                        Ref<TenderingDataNormal> record);

    /// Empty without a participant.
    std::string participantID() const;
    /// The player's card, which the detail view asks for with those of the other rows.
    std::optional<VCardDescriptor> getVCardObject();

    void dispose() override;

private:
    void fill();
    void showRewards(int place);
    void onCountDownUpdate();
    void onStarted(Event& event);
    void onCard();

    Ref<TenderingDataNormalParticipant> mParticipant;
    Ref<TenderingDataNormal> mRecord;
    Ref<CountDown> mCountDown;
};

/// A city that takes part in a city competition that runs or has ended: its place, prize, players and least good.
class TenderingContainerCityParticipant final : public TemplateRow, public IContainer {
public:
    static constexpr const char* TEMPLATE = "tUIContainerCityCompetitionActiveModified";

    TenderingContainerCityParticipant(const FXScreen& screen, Ref<TenderingDataCityParticipant> participant,
                                      Ref<TenderingDataCity> record);

    const Ref<TenderingDataCityParticipant>& tenderingDataCityParticipant() const { return mParticipant; }
    const Ref<TenderingDataCity>& tenderingDataCity() const { return mRecord; }

    void dispose() override;

private:
    void fill();

    Ref<TenderingDataCityParticipant> mParticipant;
    Ref<TenderingDataCity> mRecord;
    std::string mLocationID;
};

/// How much of one good a city has got in a city competition, against the good it got most of.
class RequiredGoodContainer final : public TemplateRow {
public:
    static constexpr const char* TEMPLATE = "tContainerGoodSupply";

    RequiredGoodContainer(const FXScreen& screen, const TenderingDataCityParticipant::Supply& good, int highestTotal);

    int resourceID() const { return mGood.resourceID; }

private:
    TenderingDataCityParticipant::Supply mGood;
};
