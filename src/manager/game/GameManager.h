#pragma once

#include "manager/game/EndgameInfoData.h"
#include "system/basic/RootObject.h"

#include <algorithm>
#include <map>

class SitterData;
class TimerObject;

/// A city in the race of the endgame.
struct Capital {
    std::string city;
    /// Seconds until the city becomes a capital; negative once it is one.
    double startTime = 0;
    int level = 0;
    std::vector<int> resourcesDone;
    std::vector<int> resourcesRequiredForNextStage;
    double highestAmountPercent = 0;
    bool isCapital = false;
    int finishedResources = 0;
};

/// The clock and the global state of the game world: era, endgame, factory beat, language, and the calls for sitting.
/// It reports every change as an event on `Core`.
class GameManager final : public RootObject {
public:
    static constexpr int FACTORY_LATENCY_DELAY = 1000;
    static constexpr int LAST_ERA = 5;

    void init(const Value& data = {}, const Callback<>& onReady = {});
    /// Asks for the era again.
    void updateData();

    /// -1 before the first answer, and never above `LAST_ERA`.
    int getEra() const { return std::min(mCurrentEra, LAST_ERA); }
    int currentEra() const { return mCurrentEra; }
    double getEraPercentage() const { return mEraPercentage; }
    /// The seconds that the era had run at the last answer.
    int getRunningSince() const { return mRunningSince; }
    /// The seconds that the era has run by now, and those that are left.
    int getEraTime() const;
    int getRemainingDuration() const;
    double getGameSpeed() const { return mGameSpeed; }

    int getEndgameEra() const { return mEndgameEra; }
    bool isEndgame() const;
    bool isGameOver() const;
    bool isGameOverEra() const { return mCurrentEra == mEndgameEra + 1; }
    /// Takes the leading capital's id and its number of finished wares.
    void updateEndgame(const std::vector<std::string>& leadingCapital);
    /// Null before the endgame.
    Ref<EndgameInfoData> endgameInfoData() const { return mEndgameInfo; }
    /// Answered by `EVENT_CAPITALS_UDPATED`, whose "sortedCapitals" is a boxed `std::vector<Capital>`. Should the
    /// answer fail, the next endgame news during the endgame asks again.
    void getAllCapitals();
    /// By city id.
    const std::map<std::string, Capital>& capitalsData() const { return mCapitals; }
    /// From 0; a city that is not in the race gets 0 too.
    int getMetrpolisRank(std::string_view cityID) const;

    /// The seconds to the next recalculation of the factories.
    int getFactoryUpdateTime() const { return mFactoryUpdateTime; }
    void setFactoryUpdateTime(int extraSeconds = 0);
    /// Starts the periodic check for goods that the world has newly activated.
    void setInitialConsumptionTimer();

    bool isPlayNowMode() const { return mPlayNowMode; }
    void setPlayNowMode(bool playNow) { mPlayNowMode = playNow; }
    /// Whether the world is a public test server.
    bool isPtrServer() const { return mIsPtrServer; }
    /// The top-level domain of the world-selection page.
    std::string getLoginUrlCountry() const;

    std::string getCurrentLanguage() const;
    std::vector<std::string> getSelectableLanguages() const;
    bool isMultiLanguageServer() const { return getSelectableLanguages().size() > 2; }
    /// A code that the game does not offer gives English. `CHANGE_LANGUAGE` follows once the texts are in.
    void changeLanguage(std::string_view language);

    bool isSitterMode() const;
    /// Followed by `EVENT_SITTERS_UPDATED`, whose "data" is the list of relations as the server sent it.
    void getSitters(const ServerCallback& callback = {});
    /// The parameters are the sitter's id, the sum of the rights or -1 to remove, and the position in the list.
    /// `onRefused` runs on any answer but yes, and on a failure.
    void setSitters(const ValueList& parameters, const std::string& sitterName = {}, const Callback<>& onRefused = {});
    /// The parameter is the owner's id.
    void denySitting(const ValueList& parameters);
    /// These two restart the game once the server has agreed.
    void callStartSitterMode(const Ref<SitterData>& sitting);
    void callStopSitterMode();
    /// Ends the sitting even while a fatal error blocks server calls.
    void stopSitterMode();

private:
    void onEraInfo(const DataObject& answer);
    int secondsSinceEraInfo() const;
    void onSecond();
    void startConsumptionChecks();
    void checkActivatedGoods();
    void onServerInfo(const DataObject& answer);
    void onCapitals(const DataObject& answer);
    void rankCapitals();

    int mCurrentEra = -1;
    int mEndgameEra = 0;
    double mEraPercentage = 0;
    int mRemainingDuration = 0;
    int mRunningSince = 0;
    std::int64_t mEraInfoTime = 0;
    double mGameSpeed = 1;
    Ref<TimerObject> mEraTimer;

    int mEndgameStatus = 0;
    Ref<EndgameInfoData> mEndgameInfo;
    std::map<std::string, Capital> mCapitals;
    std::vector<Capital> mSortedCapitals;
    /// The last request for the capitals failed, or was not sent.
    bool mCapitalsMissing = false;

    int mFactoryUpdateTime = 0;
    Ref<TimerObject> mConsumptionTimer;
    bool mPlayNowMode = false;
    bool mIsPtrServer = false;
};
