#include "tutorial/region/TutorialMapIconLayer.h"

#include "region/layer/CounterScale.h"
#include "system/UI/fxUI/FXButton.h"
#include "tutorial/TutorialCtrl.h"
#include "tutorial/TutorialProperties.h"
#include "tutorial/manager/TutorialCore.h"

Ref<FXElement> TutorialMapIconLayer::addTrackIcon(double x, double y, const Value& data) {
    const auto icon = createElement(TRACK_ICON);
    icon->setName(icon->name() + std::to_string(mTrackIcons.size() + 1));
    // The lessons wait for the tap on the icon by this name.
    icon->require("mBtBuyTrack")->setName(std::string(TRACK_BUTTON));
    addChild(icon);
    counterScale(*icon, *this);
    icon->setX(x);
    icon->setY(y);
    icon->setData(data);
    mTrackIcons.push_back(icon);
    return icon;
}

Ref<FXElement> TutorialMapIconLayer::trackBuyIcon() const {
    // A track that is bought disposes its icon as its construction begins.
    for (const Ref<FXElement>& icon : mTrackIcons)
        if (!icon->isDisposed())
            return icon;
    return nullptr;
}

void TutorialMapIconLayer::setScale(double scale) {
    if (scale == mOldScale)
        return;
    mOldScale = scale;
    // The icons keep the interface's size at every zoom.
    for (const Ref<FXElement>& icon : mTrackIcons)
        if (!icon->isDisposed())
            counterScale(*icon, *this);
}

void TutorialMapIconLayer::onButtonClick(FXButton& button) {
    if (const Ref<TutorialCore> core = TutorialCore::existing(); core && core->tutorialCtrl())
        core->tutorialCtrl()->reportClick(button);
    if (button.name() == TRACK_BUTTON) {
        // TODO(tutorial-icons): open TutorialBuyTrack for the track list in the data of the button's parent ("tl").
        button.dispatchEvent(TutorialProperties::BUTTON_CLICKED, Value::record({{"button", Value(&button)}}));
    }
    FXScreen::onButtonClick(button);
}

void TutorialMapIconLayer::dispose() {
    mTrackIcons.clear();
    FXScreen::dispose();
}
