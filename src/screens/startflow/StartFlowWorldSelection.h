/*
 * Declares a screen that holds its worlds in two separate lists, one for the account's own and one
 * for the new, beside a single recent world. Each list has its own success handler, while failures
 * share one.
 */
#pragma once

#include "screens/base/Screen.h"

// Forward declarations are enough for the Ref members here; a source file that uses the members of
// these types has to include their headers itself.
class LumerdGameWorld;
class StartFlowPreloader;

/// Lists the world played last or a recommended one, the account's worlds and the new ones, and enters the chosen one.
class StartFlowWorldSelection final : public Screen {
public:
    StartFlowWorldSelection();

    void onButtonClick(FXButton& button) override;
    void onListBoxChange(FXListBox& list) override;
    void onClose() override;
    // Going back takes the same path as closing, so whatever onClose does must also suit the back
    // action.
    void onBack() override { onClose(); }
    void dispose() override;

private:
    using Worlds = std::vector<Ref<LumerdGameWorld>>;

    void onLoadComplete() override;
    void onGameWorldsSuccess(const Value& answer);
    void onMyGameWorldsSuccess(const Value& answer);
    void onGameWorldsFail(int code, const std::string& text);
    void fillList();
    void addRow(std::string_view listName, const Ref<LumerdGameWorld>& world);
    void showSection(std::string_view listName, std::string_view captionName, bool shown);
    Ref<LumerdGameWorld> recommendedWorld() const;
    std::string firstFilter() const;
    void openFilter();
    void onFilter(const std::string& key);
    void selectGameWorld(const Ref<LumerdGameWorld>& world, bool hasAvatar);

    Worlds mOwnWorlds;
    Worlds mNewWorlds;
    Ref<LumerdGameWorld> mRecentWorld;
    std::vector<std::string> mFilterData;
    Ref<StartFlowPreloader> mPreloader;
    Ref<FXScreen> mFilterPopup;
};
