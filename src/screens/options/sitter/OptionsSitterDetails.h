#pragma once

#include "screens/base/Screen.h"

#include <array>

class FXSwitch;
class SitterData;

/// One sitting relation in full. The owner switches the sitter's rights or removes the sitter; the sitter sees the
/// rights, starts sitting once the account is open, or steps down.
class OptionsSitterDetails final : public Screen {
public:
    /// The right that each switch, "mSwitchTask01" to "mSwitchTask06", stands for.
    static constexpr std::array<int, 6> SWITCH_RIGHTS = {1, 2, 4, 8, 32, 16};

    explicit OptionsSitterDetails(const Ref<SitterData>& sitterData);

    /// The rights as the switches have them now.
    int rights() const { return mRights; }

    void onButtonClick(FXButton& button) override;
    void onSwitchClick(FXSwitch& rightSwitch) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    bool isOwner() const;
    void showRights();
    void showSitterView();
    void startSitting();
    void confirmRemoval();
    void remove();

    Ref<SitterData> mSitterData;
    /// The sitter for the owner, the owner for the sitter.
    std::string mOtherPlayerID;
    int mRights;
    std::vector<Ref<FXSwitch>> mSwitches;
};
