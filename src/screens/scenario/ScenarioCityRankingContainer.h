#pragma once

#include "screens/lists/IContainer.h"
#include "screens/scenario/EndgameAnnouncementData.h"
#include "system/UI/fxUI/FXElement.h"

#include <string>

class City;
class CountDown;
class FXScreen;

/// What the line under a capital's goods says of those not yet received: how near the nearest of them is, or, when
/// none has begun, that nothing has come yet or that every good is in.
std::string capitalNextGoodText(int finishedGoods, int endgameGoods, int highestOpenPercent);
/// How many icons a strip with room for `room` of them shows of `goods` received: all when they fit, else one fewer
/// than the room, which a count of the others takes.
int goodIconsShown(int goods, int room);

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
    /// The icons of the goods received, and a count of those the strip has no room for.
    void showFinishedGoods(const FXScreen& library, FXElement& strip) const;

    EndgameAnnouncementData mRecord;
    Ref<City> mCity;
    bool mRunning;
    int mStartTime;
    Ref<CountDown> mCountDown;
};
