/*
 * Fills one list with either the engines or the factories that an era brings in. The era is taken
 * from the game manager at construction and may be moved on by `showNextEra`. The title is written
 * once, on load, so a later change of era would leave it stale. The two radio buttons choose the
 * mode, and each choice rebuilds the whole list from the property tables.
 */
#include "screens/scenario/ScenarioTabEra.h"

#include "manager/core/Core.h"
#include "manager/game/GameManager.h"
#include "manager/properties/IPropertyManager.h"
#include "screens/scenario/EraChangeFactoryContainer.h"
#include "screens/scenario/EraChangeTrainContainer.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXRadioButton.h"
#include "system/lang/Locale.h"

#include <algorithm>

namespace {

/// An engine's id divided by this, plus the era, is this offset.
constexpr int ENGINE_ID_PER_ERA = 10000;
// Integer division drops the lower digits of the id: 110000 to 119999 give 11 and so belong to era
// 0, while 120000 gives 12 and belongs to era 1.
constexpr int ENGINE_ERA_OFFSET = 11;

} // namespace

// A negative era from the game manager is shown as era 0.
ScenarioTabEra::ScenarioTabEra(const Ref<Screen>& scenario, std::string layoutFile)
    : AbstractTab(scenario, std::move(layoutFile)), mShownEra(std::max(0, core()->gameManager()->getEra())) {}

// Counts from the game's era, not from `mShownEra`, so a second call does not move on any further.
// In the last era the tab stays at that era.
void ScenarioTabEra::showNextEra() {
    mShownEra = std::min(core()->gameManager()->getEra() + 1, GameManager::LAST_ERA);
}

std::vector<int> ScenarioTabEra::newGoods(const Value& factories, int era) {
    std::vector<int> goods;
    for (const Value& factory : factories.items())
        if (factory["ID"].toInt() > 0 && factory["firstEra"].toInt() == era)
            goods.push_back(factory["ID"].toInt());
    return goods;
}

std::vector<Value> ScenarioTabEra::engines(const Value& trains, int era) {
    std::vector<Value> engines;
    for (const Value& engine : trains.items())
        if (engine["ID"].toInt() / ENGINE_ID_PER_ERA == era + ENGINE_ERA_OFFSET)
            engines.push_back(engine);
    // Sorts on the numeric id; engines with equal ids keep their table order.
    std::ranges::stable_sort(engines, std::less(), [](const Value& engine) { return engine["ID"].toInt(); });
    return engines;
}

void ScenarioTabEra::onLoadComplete() {
    AbstractTab::onLoadComplete();
    const Ref<FXRadioButton> trains = require<FXRadioButton>("mBtTrains");
    trains->setButtonState(true);
    mMode = MODE_TRAINS;
    require("mNavigationBar")->require("mLabel")->setText(Locale::translate("IDS_INDIC_EPOCH", {mShownEra + 1}));
    buildList();
}

void ScenarioTabEra::onRadioButtonClick(FXRadioButton& button) {
    // Other radio buttons leave the list alone and go only to the base class.
    if (button.hasName("mBtTrains") || button.hasName("mBtGoods")) {
        mMode = button.hasName("mBtTrains") ? MODE_TRAINS : MODE_GOODS;
        buildList();
    }
    AbstractTab::onRadioButtonClick(button);
}

void ScenarioTabEra::buildList() {
    const auto list = require<FXListBox>("mLbEra");
    list->clearData();
    const Ref<IPropertyManager> properties = core()->propertyManager();
    const Value factories = properties->getProperty("const_factories");
    const std::vector<int> goods = newGoods(factories, mShownEra);
    std::vector<Ref<FXElement>> rows;
    if (mMode == MODE_TRAINS) {
        for (const Value& engine : engines(properties->getProperty("const_trains"), mShownEra)) {
            const bool passengers = engine["isPassengerTrain"].toInt() != 0;
            // A passenger engine carries the single good `PASSENGERS`; any other engine is shown
            // with the goods that are new in the same era.
            rows.push_back(make<EraChangeTrainContainer>(*this, engine, passengers ? std::vector{PASSENGERS} : goods));
        }
    } else {
        for (const Value& factory : factories.items())
            if (factory["ID"].toInt() > 0 && factory["firstEra"].toInt() == mShownEra)
                rows.push_back(make<EraChangeFactoryContainer>(*this, factory));
    }
    for (const Ref<FXElement>& row : rows) {
        row->setRelativeWidth(100);
        list->addRow(row);
    }
    list->invalidate();
}
