#pragma once

#include <string>
#include <vector>

/// A city in the race towards the endgame, as one row of the endgame tab shows it.
class EndgameAnnouncementData {
public:
    EndgameAnnouncementData(std::string cityID, int level, int startTime, int finishedResources, int highestAmount,
                            int position = 0, int startTimeDiff = 0)
        : mCityID(std::move(cityID)), mLevel(level), mStartTime(startTime), mFinishedResources(finishedResources),
          mHighestAmount(highestAmount), mPosition(position), mStartTimeDiff(startTimeDiff) {}

    const std::string& cityID() const { return mCityID; }
    int level() const { return mLevel; }
    /// Seconds until the city becomes a capital, when the record was made; 0 or less once it is one.
    int startTime() const { return mStartTime; }
    /// Before the endgame: seconds from the end of the current era to the city's start as a capital.
    int startTimeDiff() const { return mStartTimeDiff; }
    int finishedResources() const { return mFinishedResources; }
    /// The goods that the capital has received in full, as far as the answer names them.
    const std::vector<int>& finishedGoods() const { return mFinishedGoods; }
    void setFinishedGoods(std::vector<int> goods) { mFinishedGoods = std::move(goods); }
    /// Percent, without fraction.
    int highestAmount() const { return mHighestAmount; }
    /// From 0.
    int position() const { return mPosition; }
    void destroy() { mCityID.clear(); }

private:
    std::string mCityID;
    int mLevel;
    int mStartTime;
    int mFinishedResources;
    int mHighestAmount;
    int mPosition;
    int mStartTimeDiff;
    std::vector<int> mFinishedGoods;
};
