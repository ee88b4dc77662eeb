#pragma once

#include "screens/controls/SearchPopup.h"

class VCard;

/// The name search of the chat's private conversations: a row for each player found, and only those who are online
/// can be chosen.
class PrivateChat final : public SearchPopup {
public:
    explicit PrivateChat(SearchOptions options);

    void onListBoxChange(FXListBox& list) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

protected:
    void onSearchResult(const AutoComplete::Entries& entries) override;

private:
    void addRow(const SearchEntry& entry, VCard& card);

    Callback<const SearchEntry&> mOnChosen;
    Callback<> mOnClosed;
};
