/*
 * Puts a rising city's countdown and its two animations on the layer and takes them off again as
 * the city comes into view and leaves it. The city's two events call onShown and onHidden; the
 * constructor calls onShown itself for a city already in view. Each showing makes a new countdown,
 * which starts from the time the city gives at that moment.
 */
#include "region/layer/EndgameWaitingDisplayContainer.h"

#include "region/objects/City.h"
#include "system/UI/fxUI/FXAnimation.h"
#include "utils/timer/CountDown.h"

EndgameWaitingDisplayContainer::EndgameWaitingDisplayContainer(FXElement& layer, Ref<City> city, Ref<FXElement> element)
    : mEndgameLayer(&layer), mCity(std::move(city)), mContainer(std::move(element)) {
    mContainer->setX(mCity->position().x);
    mContainer->setY(mCity->position().y);
    registerEventListener(mCity, City::MAP_OBJECT_SHOWN, {this, &EndgameWaitingDisplayContainer::onShown});
    registerEventListener(mCity, City::MAP_OBJECT_HIDDEN, {this, &EndgameWaitingDisplayContainer::onHidden});
    if (mCity->cityVisible())
        onShown();
}

void EndgameWaitingDisplayContainer::onShown() {
    // A container with a parent is already showing, so a repeated event neither restarts the
    // countdown nor adds it twice.
    if (mContainer->parent())
        return;
    kill(mCountDown);
    mCountDown = make<CountDown>(mCity->getEndgameStartTime(), mContainer->require("mClock.mLabel"),
                                 CountDownFormat{.stringID = "IDS_MEGACITY_RISING_IN"});
    playAnimations(true);
    mEndgameLayer->addChild(mContainer);
}

void EndgameWaitingDisplayContainer::onHidden() {
    mCountDown = kill(mCountDown);
    playAnimations(false);
    mContainer->removeFromParent();
}

void EndgameWaitingDisplayContainer::playAnimations(bool play) const {
    for (const char* name : {"mImgAnimation1", "mImgAnimation2"}) {
        const auto animation = mContainer->require<FXAnimation>(name);
        play ? animation->play() : animation->stop();
    }
}

void EndgameWaitingDisplayContainer::dispose() {
    mCountDown = kill(mCountDown);
    mContainer = kill(mContainer);
    mCity = nullptr;
    RootObject::dispose();
}
