#pragma once

#include "system/basic/RootObject.h"

class City;
class CountDown;
class FXElement;

/// The countdown over a city that is about to become a megacity. It is on the layer while the city is in view.
class EndgameWaitingDisplayContainer final : public RootObject {
public:
    EndgameWaitingDisplayContainer(FXElement& layer, Ref<City> city, Ref<FXElement> element);

    const Ref<FXElement>& container() const { return mContainer; }

    void dispose() override;

private:
    void onShown();
    void onHidden();
    void playAnimations(bool play) const;

    Weak<FXElement> mEndgameLayer;
    Ref<City> mCity;
    Ref<FXElement> mContainer;
    Ref<CountDown> mCountDown;
};
