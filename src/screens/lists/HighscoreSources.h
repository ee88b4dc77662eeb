#pragma once

#include "screens/lists/RankingCtrl.h"

/// A ranking that the server pages. The first load asks for a position before it asks for the page.
/// Its records are "ID", the score, and "rank" from 1.
class RankingCtrlHighscore : public RankingCtrl {
public:
    void updateByPosition(const std::string& id) override;

protected:
    RankingCtrlHighscore(const char* interfaceName, const char* scoreField)
        : mInterface(interfaceName), mScoreField(scoreField) {}

    void load() override;
    /// Whose position is the own one.
    virtual std::string ownID() const { return playerID(); }
    virtual void requestPosition(const std::string& id, const Callback<const Value&>& onAnswer);
    virtual ValueList pageParameters() const;
    virtual void onPage(const Value& answer);
    /// The first position is in; the page to load can still be changed.
    virtual void onOwnPosition() {}
    void requestPage();

    bool mInit = false;

private:
    void onPosition(const Value& answer);

    const char* mInterface;
    const char* mScoreField;
};

/// Players by prestige: all, those of a town, of the player's association, or the player's friends.
class RankingCtrlPlayer final : public RankingCtrlHighscore {
public:
    RankingCtrlPlayer() : RankingCtrlHighscore("PlayerHighscore", "prestige") {}

    void instantReinit() override { mInit = false; }

private:
    void load() override;
    void onPage(const Value& answer) override;
    void onOwnPosition() override;
};

class RankingCtrlPlayerRevenue final : public RankingCtrlHighscore {
public:
    RankingCtrlPlayerRevenue() : RankingCtrlHighscore("PlayerRevenueHighscore", "revenue") {}
};

/// Players by the prestige of one category, which is the parameter.
class RankingCtrlPrestigeHighscore final : public RankingCtrlHighscore {
public:
    RankingCtrlPrestigeHighscore() : RankingCtrlHighscore("PrestigeHighscore", "prestige") {}

private:
    void requestPosition(const std::string& id, const Callback<const Value&>& onAnswer) override;
    void onPage(const Value& answer) override;
    void onOwnPosition() override;
};

/// Associations by prestige. With a filter the server sends the whole list, whose last page is filled up with
/// placeholders that have the empty GUID.
class RankingCtrlCorpHighscore final : public RankingCtrlHighscore {
public:
    RankingCtrlCorpHighscore() : RankingCtrlHighscore("CorporationHighscore", "prestige") {}

    void updateByPosition(const std::string& id) override;
    void instantReinit() override { mInit = false; }

private:
    void load() override;
    std::string ownID() const override { return mPreselectedID; }
    ValueList pageParameters() const override;
    void onPage(const Value& answer) override;
    void onOwnPosition() override;
};
