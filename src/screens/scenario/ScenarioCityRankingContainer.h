#pragma once

#include "screens/lists/IContainer.h"
#include "screens/scenario/EndgameAnnouncementData.h"
#include "system/UI/fxUI/FXElement.h"

class City;
class CountDown;
class FXScreen;

/// A city of the endgame tab: its place, name and level, and the time until it becomes a capital, whether it
/// qualifies, or once a capital, how far its wares are.
class ScenarioCityRankingContainer final : public FXElement, public IContainer {
public:
    /// The places that become capitals.
    static constexpr int LEAD_CITIES_NUM = 10;

    ScenarioCityRankingContainer(const FXScreen& library, EndgameAnnouncementData record);

    const std::string& id() const { return mRecord.cityID(); }
    void dispose() override;

private:
    /// As many of the icons of the goods received as the strip has room for.
    void showFinishedGoods(const FXScreen& library, FXElement& strip) const;

    EndgameAnnouncementData mRecord;
    Ref<City> mCity;
    bool mRunning;
    int mStartTime;
    Ref<CountDown> mCountDown;
};
