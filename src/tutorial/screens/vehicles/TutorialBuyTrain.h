#pragma once

#include "tutorial/screens/TutorialScreen.h"

class Texture;
class ValueControl;

/// The tutorial's showroom: the game's engine purchase with the first era's one engine and nothing to choose. Its buy
/// button tells of the purchase; the engine itself comes with the step that the button resolves. It stays open.
class TutorialBuyTrain final : public TutorialScreen {
public:
    static constexpr int ENGINE = 110100;
    static constexpr int PRICE = 15000;

    /// `next` changes nothing here: the tutorial has one engine.
    explicit TutorialBuyTrain(bool next = false);

    /// The showroom's picture behind the engine, which only the landscape layout shows; none in portrait.
    static std::string backgroundFile(const std::string& appURL);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    void onLoadComplete() override;
    void onResize() override;
    void onBackgroundLoaded(const Ref<Texture>& texture);
    void showEngine();

    int mPrice = PRICE;
    Ref<ValueControl> mVC;
    Ref<FXElement> mBuyBtn;
    std::string mBg;
    Ref<Texture> mBackground;
};
