/*
 * Connects the map switches to their options through the id each switch carries as data. A flipped
 * switch changes its option at once, and dispose saves them together. The detailed map also asks
 * for a restart: a yes saves the options and then restarts, a no puts back both the switch and the
 * option. mRestarting keeps dispose from saving a second time on that path.
 */
#include "screens/options/OptionsMap.h"

#include "manager/core/Core.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "region/Region2D.h"
#include "screens/base/Popup.h"
#include "system/UI/fxUI/FXSwitch.h"
#include "utils/Utils.h"

namespace {

// Ties a switch of the layout to its option; a new row needs a switch of that name in the layout.
struct MapSwitch {
    std::string_view name;
    int option;
};

constexpr MapSwitch MAP_SWITCHES[] = {
    {"mSwitchStation", OptionTypes::VISUAL_STATION},
    {"mSwitchFlyingObjects", OptionTypes::VISUAL_MAP_BIRDS},
    {"mSwitchClouds", OptionTypes::VISUAL_MAP_CLOUDS},
    {"mSwitchSmoke", OptionTypes::VISUAL_MAP_SMOKE},
    {"mSwitchCityNames", OptionTypes::VISUAL_MAP_CITYNAMES},
    {"mSwitchFactoryNames", OptionTypes::VISUAL_MAP_FACTORYNAMES},
    {"mSwitchCrest", OptionTypes::VISUAL_MAP_BADGES},
    {"mSwitchAnimatedWater", OptionTypes::VISUAL_MAP_WATER},
    {"mSwitchMap", OptionTypes::FORCE_DETAIL_MAP},
};

} // namespace

OptionsMap::OptionsMap() {
    loadXML(sharedLayout("OptionsMap"));
}

OptionsMap::~OptionsMap() = default;

void OptionsMap::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<OptionsManager> options = core()->optionsManager();
    for (const MapSwitch& entry : MAP_SWITCHES) {
        const Ref<FXSwitch> element = require<FXSwitch>(entry.name);
        // onSwitchClick reads the id back under the same key, "type".
        element->setData(Value::record({{"type", entry.option}}));
        element->setSwitchState(options->getBoolOption(entry.option));
    }
    const Ref<Region2D> map = core()->region2D();
    // Without a map the switch stays visible, as it does on Android even in extended texture mode.
    if (map && map->extendedTextureMode() && !Utils::isAndroid()) {
        const Ref<FXElement> detail = require("mSwitchMap");
        detail->setVisible(false);
        detail->setHeight(0);
    }
}

void OptionsMap::onSwitchClick(FXSwitch& element) {
    const Value type = element.data()["type"];
    // A switch without a numeric id is not from the table and goes straight to the base class.
    if (type.isNumber()) {
        const int option = type.toInt();
        const bool on = element.getSwitchState();
        const Ref<OptionsManager> options = core()->optionsManager();
        if (option == OptionTypes::FORCE_DETAIL_MAP) {
            // Read before setOption below overwrites it. If the option was 0 and the switch is
            // turned on, a no sets the switch back to off and the option to 0.
            const Value previous = options->getOption(option, 0);
            // Holding a reference keeps the switch alive until the player has answered.
            const Ref<FXSwitch> detail(&element);
            const auto undo = [detail, previous, on] {
                detail->setSwitchState(!on);
                core()->optionsManager()->setOption(OptionTypes::FORCE_DETAIL_MAP, previous);
            };
            Popup::showPopup("IDS_RESTART_REQUIRED", {.okCB = {this, &OptionsMap::restart},
                                                      .noCB = {this, undo},
                                                      .screenFile = Popup::CONFIRMATION,
                                                      .okLabel = translate("IDS_YES"),
                                                      .cancelLabel = translate("IDS_NO")});
        }
        // This covers the detailed map too, since restart() saves whatever the options hold by
        // then.
        options->setOption(option, on ? 1 : 0);
    }
    Screen::onSwitchClick(element);
}

void OptionsMap::restart() {
    // Set before the save starts, so that a dispose while it runs does not begin another.
    mRestarting = true;
    // The restart reads the options back from the account, so it waits for them to be saved.
    const Ref<OptionsManager> options = core()->optionsManager();
    // The callback is bound to the options manager and not to this page, which may close before
    // the save is done.
    options->saveOptions({options, [] { core()->restartGame(); }});
}

void OptionsMap::dispose() {
    // Saves once for all switches, unless the page is already closing or restart() has taken over
    // the saving.
    if (!isClosing() && isValid() && !mRestarting)
        core()->optionsManager()->saveOptions();
    Screen::dispose();
}
