#pragma once

#include "screens/base/AbstractTab.h"

class CountDown;
class TenderingData;

/// The full view of one competition: the current tab of the competitions screen while exactly one competition runs,
/// or a screen of its own over the lists or the map. Without a host it loads its own layout at once.
class CompetitionsTabActive : public AbstractTab {
public:
    /// Inside the competitions screen a change in the number of running competitions swaps the tab instead.
    void updateScreen(const GameModel& model = {}) override;

    void dispose() override;

protected:
    CompetitionsTabActive(const Ref<Screen>& host, std::string layout, std::string marker);

    /// The list of the participants takes a tap on any row, the one chosen before too.
    void onLoadComplete() override;
    virtual void updateContent() {}
    bool isTab() const { return mIsTab; }
    /// Opens a screen chosen in the list on the screen that holds this view, until it closes.
    void openOverView(const Ref<FXScreen>& screen);
    void stopCountDown();
    void startCountDown(double seconds, const Ref<FXElement>& label);
    /// The clock of that block and its label: the time until the competition starts, until it ends while it runs, and
    /// neither once it is over.
    void showClock(const TenderingData& record, FXElement& block);

    bool showsWhenLoaded() const override;
    bool coversMap() const override;

private:
    bool mIsTab;
    bool mIsCompetitionsHost;
    Ref<CountDown> mCountDown;
};
