#pragma once

#include "screens/lists/IContainer.h"
#include "screens/lists/TemplateRow.h"

class CountDown;
class TenderingData;
class TenderingDataCity;
class TenderingDataNormal;
class TenderingDataNormalParticipant;

/// A competition in a list. It fills itself from its record when made; the list rebuilds it when the record moves on.
class TenderingContainer : public TemplateRow, public IContainer {
public:
    bool isActive() const;
    std::string getID() const;
    const Ref<TenderingData>& getTenderingData() const { return mTenderingData; }
    virtual void updateScreen() {}

    void dispose() override;

protected:
    TenderingContainer(const FXScreen& screen, std::string_view templateName, Ref<TenderingData> record);

    /// Counts `seconds` down on the clock's label; without a label, as a plain timer.
    void startCountDown(double seconds, std::string_view label = {});
    void stopCountDown();
    void setPartVisible(std::string_view name, bool visible);
    void centerOnCity(const std::string& cityID);

    Ref<CountDown> mCountDown;

private:
    Ref<TenderingData> mTenderingData;
};

/// A delivery competition: its good, city, rewards and time, and the player's way in: for gold before the start, for
/// free while it runs. The list's screen answers "mBtSignInMTX"; the row itself answers "mBtSignIn" and "mBtCenter".
class TenderingContainerNormal final : public TenderingContainer {
public:
    static constexpr const char* TEMPLATE = "tUIContainerCompetitionModified";

    TenderingContainerNormal(const FXScreen& screen, const Ref<TenderingDataNormal>& record);

    const Ref<TenderingDataNormal>& tenderingDataNormal() const { return mRecord; }
    void updateScreen() override;
    void dispose() override;

private:
    void showUpcoming(bool signedUp);
    void showRunning(bool signedUp);
    void showFinished();
    void showRewards();
    void onCountDownUpdate();
    void onCountDownFinished();
    void onAccepted(Event& event);
    void signUp();

    Ref<TenderingDataNormal> mRecord;
    Ref<TenderingDataNormalParticipant> mParticipant;
};

/// A competition between cities: the cities in their order and the time.
class TenderingContainerCity final : public TenderingContainer {
public:
    static constexpr const char* TEMPLATE = "tUIContainerCityCompetitionModified";

    TenderingContainerCity(const FXScreen& screen, const Ref<TenderingDataCity>& record);

    void updateScreen() override;

private:
    Ref<TenderingDataCity> mRecord;
};
