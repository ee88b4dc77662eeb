#pragma once

#include "screens/base/Screen.h"

class AvatarItemContainer2;
class AvatarWidget2;
class ItemManager2;

/// The last step in a new world: the player picks a gender and dresses the avatar.
class StartFlowCreateAvatar final : public Screen {
public:
    /// With a callback, as in a running game, only the avatar is registered.
    explicit StartFlowCreateAvatar(const Callback<>& onComplete = {});

    void onRadioButtonClick(FXRadioButton& button) override;
    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onItemsReady();
    void onLoadComplete() override;
    void randomise(int gender);
    void onGenderChanged();
    void showCategory(int type);
    void fillItems();
    void onItemSelect(Event& event);

    void registerAvatar();
    void request(std::string_view interfaceName, std::string_view functionName, const ValueList& parameters,
                 void (StartFlowCreateAvatar::*next)());
    void onRegistered();
    void onTutorialCancelled();
    void onFinished();

    Callback<> mOnComplete;
    Ref<ItemManager2> mItemManager;
    Ref<AvatarWidget2> mAvatar;
    std::vector<Ref<AvatarItemContainer2>> mTiles;
    int mItemType = 0;
};
