#pragma once

#include "screens/base/Screen.h"
#include "screens/controls/AutoComplete.h"

#include <limits>

/// What a `SearchPopup` looks for, and whom it tells.
struct SearchOptions {
    /// "Account" for players, "Corporation" for associations.
    std::string serverInterface;
    std::string serverMethod = "getByName";
    Callback<const SearchEntry&> successCB;
    Callback<> failCB;
    /// Gets the page of a ranking on which a typed rank stands.
    Callback<int> changeCB;
    bool isPrivateChatScreen = false;
    /// Lists everything before anything is typed.
    bool showAllItemsByDefault = false;
    std::vector<std::string> lockedIDs;
};

/// Finds a player or an association by a part of the name, or jumps to a rank. It closes after the choice.
class SearchPopup : public Screen {
public:
    /// Rows on a page of a ranking.
    static constexpr int PAGE_RANGE = 5;
    static constexpr int MAX_JUMP_RANK = std::numeric_limits<int>::max() / 2;

    explicit SearchPopup(SearchOptions options);

    void onListBoxChange(FXListBox& list) override;
    void onTextInputChange(FXTextInput& input) override;
    void dispose() override;

protected:
    void onLoadComplete() override;
    virtual void onSearchResult(const AutoComplete::Entries& entries);

    Ref<FXListBox> mLb;
    AutoComplete::Entries mSearchData;

private:
    void onSearchChange();
    void onSearchFail();
    void setBusy(bool busy);
    void updateHint(bool foundNobody);

    SearchOptions mOptions;
    Ref<AutoComplete> mAutoComplete;
    std::string mText;
    bool mIsBusy = false;
};
