#pragma once

#include "manager/vcard/VCardDescriptor.h"
#include "screens/base/Screen.h"

struct GameModel;
struct SearchEntry;
class FXListBox;
class SitterContainer;
class SitterData;

/// The sitter page of the options: who may sit the player's account, which accounts the player may sit, a name
/// search that adds a sitter, and the details of each relation.
class OptionsSitter final : public Screen {
public:
    /// The page's element name, by which the routes find it wherever it lies.
    static constexpr const char* NAME = "OptionsSitter";

    OptionsSitter();

    /// Rebuilds both lists from "EVENT_SITTERS_UPDATED", whose object holds the relations as "sitterDataArray".
    void updateUI(const GameModel& model);

    void onButtonClick(FXButton& button) override;

private:
    void onLoadComplete() override;
    /// Each fills its list and adds the requests for its rows' cards.
    void showOwnAccount(const std::vector<Ref<SitterData>>& relations, std::vector<VCardDescriptor>& requests);
    void showOtherAccounts(const std::vector<Ref<SitterData>>& relations, std::vector<VCardDescriptor>& requests);
    Ref<SitterContainer> addRow(FXListBox& list, const Ref<SitterData>& relation);
    void searchSitter();
    void onSitterChosen(const SearchEntry& player);
    void openDetails(const Ref<SitterData>& relation);

    Ref<FXListBox> mLbYourAccount;
    Ref<FXListBox> mLbOtherAccount;
    Ref<FXElement> mTextLabelOtherAccount;
    double mLabelHeight = 0;
};
