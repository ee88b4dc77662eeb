/*
 * Loads ranking pages from the server's highscore interfaces and turns them into records for the
 * list. A first load usually asks for a position; its answer sets mInit, may move mCurPage through
 * onOwnPosition(), and then requests the page. Later loads go straight to requestPage(). onPage()
 * builds the records, brings mPosition and mMaxPages up to date and hands the records over, while
 * the subclasses vary the parameters, the reading of the answer and the page that the list opens
 * on.
 */
#include "screens/lists/HighscoreSources.h"

#include "base/GUIDUtil.h"
#include "manager/comm/FriendManager.h"
#include "manager/core/Core.h"
#include "manager/quest/QuestSteps.h"
#include "screens/lists/RankingPositionCtrl.h"

#include <algorithm>

void RankingCtrlHighscore::load() {
    if (mInit)
        requestPage();
    else
        updateByPosition(ownID());
}

void RankingCtrlHighscore::updateByPosition(const std::string& id) {
    // A known own position needs no question to the server: with a PAGE_RANGE of 5, position 12 is
    // on page 2, counted from 0.
    if (mInit && !id.empty() && id == ownID() && mPosition != NO_POSITION) {
        mCurPage = mPosition / PAGE_RANGE;
        requestPage();
    } else {
        requestPosition(id, {this, &RankingCtrlHighscore::onPosition});
    }
}

void RankingCtrlHighscore::requestPosition(const std::string& id, const Callback<const Value&>& onAnswer) {
    const Value user = id.empty() ? Value(nullptr) : Value(id);
    // The town ranking has a method of its own, which takes the town before the user.
    if (mFilter == RankingPositionCtrl::FILTER_TOWN)
        request(mInterface, "getRankTown", {param(0), user}, onAnswer);
    else
        request(mInterface, "getRank", {user}, onAnswer);
}

void RankingCtrlHighscore::onPosition(const Value& answer) {
    // An empty string means that the id has no rank. The page is then requested without moving
    // mCurPage.
    const int position = answer == "" ? NO_POSITION : answer.toInt(NO_POSITION);
    const bool isFirst = !std::exchange(mInit, true);
    // The first answer only stores the position, and onOwnPosition() decides whether the list
    // opens there. Any later answer comes from a search and moves the page itself.
    if (position >= 0 && isFirst) {
        mPosition = position;
        onOwnPosition();
    } else if (position >= 0) {
        mCurPage = position / PAGE_RANGE;
    }
    requestPage();
}

ValueList RankingCtrlHighscore::pageParameters() const {
    ValueList parameters = mParams;
    // The range includes its last position: from 10 on, with a PAGE_RANGE of 5, it is 10 to 14.
    parameters.insert(parameters.end(), {firstPosition(), firstPosition() + PAGE_RANGE - 1});
    return parameters;
}

void RankingCtrlHighscore::requestPage() {
    request(mInterface, serverMethod(), pageParameters(), {this, [this](const Value& answer) {
                                                               if (answer)
                                                                   onPage(answer);
                                                               else
                                                                   handOverFailedPage();
                                                           }});
}

void RankingCtrlHighscore::onPage(const Value& answer) {
    ValueList records;
    // Positions count from 0 and ranks from 1. If the page starts at 10, its first record gets
    // rank 11, and mPosition becomes 10 if that record is the own one, which is why the comparison
    // comes before the increment.
    for (int position = firstPosition(); const Value& pair : answer["highscore"].items()) {
        if (pair[0] == ownID())
            mPosition = position;
        records.push_back(Value::record({{"ID", pair[0]}, {mScoreField, pair[1]}, {"rank", ++position}}));
    }
    // Without a "highscore" the page count stays as it was, and an empty page is handed over.
    if (answer["highscore"])
        mMaxPages = pagesFor(answer["total"].toInt());
    handOver(records);
}

// Players

void RankingCtrlPlayer::load() {
    if (mInit)
        requestPage();
    else
        updateByPosition(mPreselectedID);
}

void RankingCtrlPlayer::onOwnPosition() {
    if (mPreselectedID.empty())
        return;
    mCurPage = mPosition / PAGE_RANGE;
    if (mPreselectedID == playerID())
        QuestSteps::report(QuestSteps::OWN_RANK_SHOWN);
    // Cleared so that the preselection moves the page once; a load after instantReinit() then
    // stays on the current page.
    mPreselectedID.clear();
}

void RankingCtrlPlayer::onPage(const Value& answer) {
    const bool listsFriends = mFilter == RankingPositionCtrl::FILTER_FRIENDS;
    // For friends and for the association the answer is itself the list of entries, without
    // "highscore" and "total", so it is read here.
    if (!listsFriends && mFilter != RankingPositionCtrl::FILTER_CORPORATION) {
        RankingCtrlHighscore::onPage(answer);
        return;
    }
    ValueList records;
    for (const Value& entry : answer.items()) {
        const std::string user = entry["user"].toString();
        // The player is kept among the friends, though not a friend of their own.
        if (listsFriends && user != playerID() && !core()->friendManager()->isUserFriend(user))
            continue;
        records.push_back(Value::record({{"ID", user},
                                         {"prestige", entry["score"]},
                                         {"revenue", entry["revenue"] || listsFriends ? entry["revenue"] : "0"},
                                         {"rank", entry["rank"].toInt() + 1.0}}));
    }
    // The association's entries are handed over in the reverse of the order they came in.
    if (!listsFriends)
        std::ranges::reverse(records);
    if (answer.size() > 0)
        mMaxPages = pagesFor(static_cast<int>(records.size()));
    handOver(records);
}

void RankingCtrlPrestigeHighscore::requestPosition(const std::string& id, const Callback<const Value&>& onAnswer) {
    request("PrestigeHighscore", "getRank", {param(0), id}, onAnswer);
}

void RankingCtrlPrestigeHighscore::onOwnPosition() {
    // Opened on a category, the ranking starts on the player's page; a category chosen later starts at the top.
    if (!mPreselectedID.empty())
        mCurPage = mPosition / PAGE_RANGE;
}

void RankingCtrlPrestigeHighscore::onPage(const Value& answer) {
    // Other than in the base class, an answer without a "highscore" hands nothing over.
    if (answer["highscore"])
        RankingCtrlHighscore::onPage(answer);
}

// Associations

void RankingCtrlCorpHighscore::load() {
    if (mInit || mPreselectedID.empty())
        requestPage();
    else
        updateByPosition(mPreselectedID);
}

void RankingCtrlCorpHighscore::updateByPosition(const std::string& id) {
    if (mFilter == RankingPositionCtrl::FILTER_ALL) {
        // Only the unfiltered ranking is paged by the server. With a filter the whole list comes
        // at once, and onPage() finds the position in it, so there is none to ask for.
        RankingCtrlHighscore::updateByPosition(id);
    } else {
        mInit = true;
        requestPage();
    }
}

void RankingCtrlCorpHighscore::onOwnPosition() {
    if (!mPreselectedID.empty())
        mCurPage = mPosition / PAGE_RANGE;
}

ValueList RankingCtrlCorpHighscore::pageParameters() const {
    // Here the range comes before the other parameters, the reverse of the base class.
    ValueList parameters = mFilter == RankingPositionCtrl::FILTER_ALL
                               ? ValueList{firstPosition(), firstPosition() + PAGE_RANGE - 1}
                               : ValueList{0, LAST_LISTED_POSITION};
    parameters.insert(parameters.end(), mParams.begin(), mParams.end());
    return parameters;
}

void RankingCtrlCorpHighscore::onPage(const Value& answer) {
    if (mFilter == RankingPositionCtrl::FILTER_ALL) {
        RankingCtrlHighscore::onPage(answer);
        return;
    }
    const ValueList entries = answer.items();
    // Looked up in the whole list before it is cut to a page, as mPosition counts from the top of
    // the ranking.
    if (const int own = positionOf(entries, "ID", mPreselectedID); own != NO_POSITION)
        mPosition = own;
    const auto record = [](const Value& id, const Value& prestige, double rank) {
        return Value::record({{"ID", id}, {"prestige", prestige}, {"rank", rank}});
    };
    ValueList records;
    for (const Value& entry : pageOf(entries))
        records.push_back(record(entry["ID"], entry["prestige"], entry["place"].toDouble() + 1));
    // Three records with a PAGE_RANGE of 5 get two placeholders, while an empty page stays empty.
    // The page count below leaves the placeholders out.
    while (records.size() % PAGE_RANGE != 0)
        records.push_back(record(NIL_GUID, 0, 0));
    mMaxPages = pagesFor(answer.size());
    handOver(records);
}
