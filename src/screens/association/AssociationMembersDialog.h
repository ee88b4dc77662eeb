#pragma once

#include "screens/base/Screen.h"

class FXListBox;

/// Any association, the player's own or another: its head data and its members under a header per title. A player
/// without an association applies here, and a member leaves.
class AssociationMembersDialog final : public Screen {
public:
    static constexpr const char* SERVER_INTERFACE = "Corporation";
    static constexpr const char* SERVER_METHOD = "get";

    /// `userTitle` is the opener's, and decides nothing.
    explicit AssociationMembersDialog(std::string corpID, int userTitle = -1);
    ~AssociationMembersDialog() override;

    /// Loads the association again.
    void updateScreen();

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onAnswer(const DataObject& answer);
    void showCrest();
    void setApplyLabel(const char* label);
    void apply();
    void onApplied();
    void leave();
    void onLeft(bool closed);

    std::string mCorpID;
    std::string mUserID;
    int mUserTitle;
    /// What the button says, which decides what it does.
    const char* mApplyLabel = "IDS_APPLY";
    Ref<FXListBox> mLb;
};
