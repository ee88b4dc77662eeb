#pragma once

#include "screens/rankings/AbstractRanking.h"
#include "screens/scenario/EndgameAnnouncementData.h"

class ScreenLoader;

/// The cities' race towards the endgame: before it, every town in the order of the town ranking with the time until
/// each of the first ten becomes a capital; while it runs, the capitals and those still waiting, with their wares.
class ScenarioTabEndgame final : public AbstractRanking {
public:
    static constexpr int LEAD_CITIES_NUM = 10;
    static constexpr int STEP = 5;
    static constexpr int MAX_SHOWN = 15;

    /// The records shown: from `start` up to, not including, `end`.
    struct Window {
        int start = 0;
        int end = STEP;
        bool operator==(const Window&) const = default;
    };

    ScenarioTabEndgame(const Ref<Screen>& scenario, std::string layoutFile);
    ~ScenarioTabEndgame() override;

    /// The towns of `getAllTowns` in their ranking, each with the seconds from the end of the current era until it
    /// becomes a capital: the first when the last era ends, each further one `delay` later for every place and every
    /// level that it stands behind the first.
    static std::vector<EndgameAnnouncementData> announcement(const Value& towns, int remaining, int delay, int eraDays,
                                                             int era);
    /// How the paging buttons move the window over `count` records.
    static Window next(Window window, int count);
    static Window previous(Window window);
    static Window first(int count);
    /// Round the place of the home town, -1 when it is not there.
    static Window around(int position, int count);

    void updateScreen(const GameModel& model = {}) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onTowns(const DataObject& answer);
    void buildList();
    void onRowSelected(const Ref<FXElement>& row) override;
    void onDetailsDisposed(Event& event);
    int ownPosition() const;

    bool mRunning = false;
    Ref<ScreenLoader> mScreenLoader;
    Ref<FXScreen> mCityDetails;
    Window mWindow;
    std::vector<EndgameAnnouncementData> mRecords;
};
