#pragma once

#include <string>
#include <string_view>
#include <vector>

class Value;

/// What a profile shows, decided from plain values.
namespace ProfileRules {

/// One button of the actions that another player's profile offers.
struct Action {
    std::string_view name;
    std::string_view label;
    /// Closed to a sitter.
    bool gated;

    bool operator==(const Action&) const = default;
};

/// What the actions depend on. The friend state is a `FriendData::Status`.
struct ActionFacts {
    int friendState = -1;
    bool ignored = false;
    bool forChatMessage = false;
    bool chatModerator = false;
    /// The viewer's association, empty for none, and the viewer's title in it.
    std::string ownAssociationID;
    int ownTitle = -1;
    /// The viewed player's association as the card knows it; empty while the card has not arrived.
    std::string playerAssociationID;
};

/// The buttons in the order that they are shown.
std::vector<Action> actionsFor(const ActionFacts& facts);

/// The three lifetime figures of a profile answer's "meta": rounds played, best solo rank and rank in the eternal
/// leaderboard, each "-" where it is missing or 0, and all three "-" when "meta" is no record.
std::vector<std::string> lifetimeFigures(const Value& meta);
/// The talent stars of "meta", 0 when it is no record.
int talentStars(const Value& meta);

/// Where an association's rank shows: a heading up to the hundredth place, a small text further down.
struct RankText {
    bool large;
    /// Counted from 1.
    int position;
};
/// `answer` is the zero-based position that the server gives.
RankText associationRank(int answer);

} // namespace ProfileRules
