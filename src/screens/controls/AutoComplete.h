#pragma once

#include "system/basic/RootObject.h"

#include <optional>

/// A name that a search found. The entry that stands for a typed rank number has the empty GUID.
struct SearchEntry {
    std::string label;
    std::string id;
};

/// Looks names up on the game server, one query at a time.
class AutoComplete final : public RootObject {
public:
    using Entries = std::vector<SearchEntry>;

    /// The shortest text that is looked up as a name.
    static constexpr int MIN_NUM_CHARS = 3;

    /// `onChange` is told when nothing was found for a text that is not a number.
    AutoComplete(std::string serverInterface, std::string serverMethod, const Callback<const Entries&>& onSuccess,
                 const Callback<>& onFail = {}, const Callback<>& onChange = {});

    /// While a query is under way, the text waits for its answer; only the newest text waits.
    void onTextChange(std::string_view text);
    /// These ids are left out of the results.
    void setLockedUserIds(std::vector<std::string> ids) { mLockedIDs = std::move(ids); }
    /// Forgets the text that waits, and drops the answer that is on its way.
    void cancel();

    static bool isNumber(std::string_view text);

private:
    void onAnswer(const DataObject& answer);
    void onFailure();
    void lookUpWaitingText();

    std::string mServerInterface;
    std::string mServerMethod;
    Callback<const Entries&> mOnSuccess;
    Callback<> mOnFail;
    Callback<> mOnChange;
    std::vector<std::string> mLockedIDs;
    std::string mText;
    std::optional<std::string> mWaitingText;
    bool mLoading = false;
};
