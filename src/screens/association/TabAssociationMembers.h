#pragma once

#include "screens/base/AbstractTab.h"

class FXListBox;
class ScreenLoader;

/// The player's own association: its head data and its members under a header per title, each group but the
/// leaders' in prestige order. Here the player manages the members as far as his title reaches, and leaves.
class TabAssociationMembers final : public AbstractTab {
public:
    static constexpr const char* SERVER_INTERFACE = "Corporation";
    static constexpr const char* SERVER_METHOD = "get";

    TabAssociationMembers(const Ref<Screen>& host, std::string screenFile, std::string marker = DEFAULT_MARKER);
    ~TabAssociationMembers() override;

    /// Reloads the list and sets the action button.
    void updateScreen(const GameModel& model = {}) override;

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void reload();
    void onAnswer(const DataObject& answer);
    void showCrest();
    void setActionLabel(const char* label);
    void onAction();
    void apply();
    void onApplied();
    void leave();
    void onLeft(bool closed);
    void openOptions(const Value& member);
    void closeOptions();
    void promote(const Value& member);
    void onTitleChanged(const std::string& userID);
    void onRemoved(const std::string& userID);
    void openProfile(const std::string& userID);

    std::string mCorpID;
    std::string mUserID;
    /// What the action button says, which decides what it does.
    const char* mActionLabel = "IDS_APPLY";
    Ref<FXListBox> mLb;
    Ref<FXElement> mOptionsEdit;
    Ref<FXElement> mOptionsApplication;
    Ref<ScreenLoader> mLoader;
};
