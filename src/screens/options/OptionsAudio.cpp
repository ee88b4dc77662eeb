/*
 * Connects the volume sliders to the options and to the sound manager. Each slider carries the id
 * of its option as data, so onScroll serves them all. A move writes the option and has the sound
 * manager read all volumes again, which makes it audible at once. The sound on and off images take
 * the same path by moving their slider and sending its event. Saving waits for dispose.
 */
#include "screens/options/OptionsAudio.h"

#include "manager/core/Core.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/sound/SoundManager.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXScrollbar.h"
#include "system/UI/fxUI/FXSwitch.h"

namespace {

// Ties a slider of the layout to its option. The layout must contain each name listed below, as
// loading requires it.
struct VolumeSlider {
    std::string_view name;
    int option;
};

// The click slider is in this table and also among the hidden controls: it is set up like the
// others and then hidden.
constexpr VolumeSlider VOLUME_SLIDERS[] = {
    {"mSliderMusic", OptionTypes::AUDIO_MUSIC_VOL},
    {"mSliderTrainSfx", OptionTypes::AUDIO_TRAIN_VOL},
    {"mSliderEnvironmentSfx", OptionTypes::AUDIO_ENVIRONMENT_VOL},
    {"mSliderWarningSfx", OptionTypes::AUDIO_WARNING_VOL},
    {"mSliderClickSfx", OptionTypes::AUDIO_CLICK_VOL},
    {"mSliderCityFactorySfx", OptionTypes::AUDIO_CITYFACTORY_VOL},
};

/// The click sounds and the always-heard warnings keep their options, but this client offers no control for them.
constexpr std::string_view HIDDEN_CONTROLS[] = {"mTextLabelClickSfx", "mImgBoxClickSfx", "mSliderClickSfx",
                                                "mSwitchSfx"};

} // namespace

OptionsAudio::OptionsAudio() {
    loadXML(sharedLayout("OptionsAudio"));
}

OptionsAudio::~OptionsAudio() = default;

void OptionsAudio::onLoadComplete() {
    Screen::onLoadComplete();
    const std::map<int, Value> options = core()->optionsManager()->getOptions();
    // An option that is not in the map yields an empty Value and leaves the map unchanged.
    const auto optionValue = [&options](int id) {
        const auto found = options.find(id);
        return found == options.end() ? Value() : found->second;
    };
    for (const VolumeSlider& entry : VOLUME_SLIDERS) {
        const Ref<FXScrollbar> slider = require<FXScrollbar>(entry.name);
        slider->setData(entry.option);
        // Options hold percent and the slider a fraction: 35 becomes 0.35, and onScroll turns it
        // back into 35.
        slider->setScrollProgress(optionValue(entry.option).toDouble() / 100);
        // Registered after the position is set, so showing the stored value cannot write it back
        // as a change.
        registerEventListener(slider, FXScrollbar::SCROLL, {this, &OptionsAudio::onScroll});
        mSliders.push_back(slider);
    }
    const Ref<FXSwitch> always = require<FXSwitch>("mSwitchSfx");
    if (optionValue(OptionTypes::AUDIO_ALWAYSWARNING_ENABLED).toBool())
        always->switchOn();
    // The height goes to 0 as well, so that a hidden control leaves no gap in the page.
    for (const std::string_view name : HIDDEN_CONTROLS) {
        const Ref<FXElement> element = require(name);
        element->setVisible(false);
        element->setHeight(0);
    }
}

void OptionsAudio::onScroll(Event& event) {
    const Ref<FXScrollbar> slider = event.target().as<FXScrollbar>();
    if (!slider)
        return;
    core()->optionsManager()->setOption(slider->data().toInt(), slider->getScrollProgress() * 100);
    applyVolumes();
}

void OptionsAudio::applyVolumes() {
    core()->soundManager()->updateAllVolumesFromOptionManager();
}

void OptionsAudio::onButtonClick(FXButton& button) {
    const bool mutes = button.hasName("mImgSoundOff");
    if (mutes || button.hasName("mImgSoundOn")) {
        // Both sit in the row of their slider.
        const Ref<FXElement> row = button.parent();
        // The images carry no option id, so the slider is found as the one with the same parent.
        const auto slider = std::ranges::find_if(
            mSliders, [&row](const Ref<FXScrollbar>& candidate) { return candidate->parent() == row; });
        // Off stores 0 and on stores 100; the earlier volume is not brought back. The event is
        // sent by hand so that onScroll stores and applies the new position.
        if (slider != mSliders.end()) {
            (*slider)->setScrollProgress(mutes ? 0 : 1);
            (*slider)->dispatchEvent(FXScrollbar::SCROLL);
        }
    }
    Screen::onButtonClick(button);
}

void OptionsAudio::onSwitchClick(FXSwitch& element) {
    if (element.hasName("mSwitchSfx")) {
        core()->optionsManager()->setOption(OptionTypes::AUDIO_ALWAYSWARNING_ENABLED, element.getSwitchState());
        applyVolumes();
    }
    Screen::onSwitchClick(element);
}

void OptionsAudio::dispose() {
    // A screen that is already closing or no longer valid does not save again.
    if (!isClosing() && isValid())
        core()->optionsManager()->saveOptions();
    mSliders.clear();
    Screen::dispose();
}
