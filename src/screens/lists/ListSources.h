#pragma once

#include "screens/lists/RankingCtrl.h"

// The sources that are no highscore: each gets a list, mostly whole, and cuts the page itself.

/// Who has carried a good to or from a place. The parameters are the place, the good and the direction; the records are
/// "ID", "Prestige", "Amount", "Position" and "maxAmount".
class RankingCtrlStatistics final : public RankingCtrl {
    void load() override;
    void onList(const Value& answer);

    int mMaxResAmount = 0;
};

/// A factory's investors. The parameters are the factory and its good; the records are "ID", "investment", "total",
/// "position" from 1 and, for players, their waiting "time".
class RankingCtrlLocation final : public RankingCtrl {
    void load() override;
    void onPage(const Value& answer);
};

/// The server's factory entries. The parameters are the list filter to sort by, and the good or town to keep.
class RankingCtrlFactories final : public RankingCtrl {
    void load() override;
    void onList(const Value& answer);
    bool isListed(const Value& entry) const;
};

/// The members of the player's association, as "ID" and "prestige". It waits for their cards.
class RankingCtrlCorp final : public RankingCtrl {
    void load() override;
    void onCardSettled();

    ValueList mData;
    int mVCardsNeedToLoad = 0;
};

/// The upcoming `LicenceDataAuction`s, then the licences that can only be bought. The parameter is a good, or 0.
class RankingCtrlLicences final : public RankingCtrl {
    void load() override;
};

/// The object manager's town records with their "rank".
class RankingCtrlCities final : public RankingCtrl {
    void load() override;
};

/// The `TenderingData` of the competitions that have not started.
class RankingCtrlCompetitions final : public RankingCtrl {
    void load() override;
};

/// The open or the finished achievements. For the open ones, the parameter says whether locked ones count.
class RankingCtrlAchievement final : public RankingCtrl {
    void load() override;
};
