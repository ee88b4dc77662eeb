#pragma once

#include "system/UI/fxUI/FXScreen.h"

/// Lets the player choose whose worlds to list. A key is a world's language tags, joined by commas.
class StartFlowWSFilter final : public FXScreen {
public:
    StartFlowWSFilter(std::vector<std::string> keys, const Callback<const std::string&>& onChosen);

    static std::string labelOf(const std::string& key);

    void onListBoxChange(FXListBox& list) override;

private:
    void onLoadComplete() override;

    std::vector<std::string> mKeys;
    Callback<const std::string&> mOnChosen;
};
