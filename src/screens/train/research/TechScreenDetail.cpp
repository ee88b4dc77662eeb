/*
 * Fills the page of one engine: its data card, its upgrades, and links to other engines.
 * `showItem` sends each item to the method for its kind, and those methods put actions on the
 * buttons that `onAction` later turns into events of `Techtree`. Nothing is spent here; the page
 * only asks for it.
 */
#include "screens/train/research/TechScreenDetail.h"

#include "enums/vestrel/UpgradeTypes.h"
#include "manager/properties/IPropertyManager.h"
#include "manager/train/ItemIDUtil.h"
#include "screens/train/EngineView.h"
#include "screens/train/research/Techtree.h"
#include "screens/utils/FXElementHelper.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/lang/Locale.h"

#include <fmt/format.h>

namespace {

// Any type not listed gets the acceleration symbol. Hitches never get this far, as `showUpgrade`
// handles them in a branch of their own.
const char* upgradeSymbol(int type) {
    switch (type) {
    case UpgradeTypes::POWER:
        return "Shapes/ShpPower";
    case UpgradeTypes::SPEED:
        return "Shapes/ShpSpeed";
    case UpgradeTypes::RELIABILITY:
        return "Shapes/ShpReliability";
    default:
        return "Shapes/ShpAccleleration";
    }
}

/// What was researched as a gift has no points of its own, and shows as full all the same.
TechState filledIfResearched(TechState tech) {
    // With 0 of 50 points, a researched technology becomes 50 of 50, so `isFull()` holds. Only
    // this copy changes, as `tech` is passed by value.
    if (tech.researched)
        tech.invested = tech.max;
    return tech;
}

} // namespace

TechScreenDetail::TechScreenDetail(ITechPageSource& source, int engineID) : TechScreenBase(source) {
    loadXML(orientedLayout("TechTree" + std::to_string(engineID)));
}

// The card and the upgrades get the filled state; linked engines are passed on as the source
// reports them.
void TechScreenDetail::showItem(FXElement& item, std::string_view kind, const TechState& tech) {
    if (kind == "Container")
        showCard(item, filledIfResearched(tech));
    else if (kind == "Train")
        showEngineLink(item, tech);
    else if (kind == "Upgrade" || kind == "Coupling")
        showUpgrade(item, filledIfResearched(tech));
}

void TechScreenDetail::showCard(FXElement& card, const TechState& engine) const {
    // The first engine counts as open and finished whatever its state says, so the checks below
    // let it through separately.
    const bool isFirst = engine.id == ItemIds::FIRST_TRAIN;
    showFigures(card, ItemIDUtil::getConstData(mSource.properties(), engine.id));
    card.require("mTextName")->setText("IDS_TECH_NAME_" + std::to_string(engine.id));
    EngineView::showPicture(card.require<FXImage>("mImgTrain"), mSource.appURL(), engine.id);

    const Ref<FXElement> button = card.require("mBtSpend");
    if (engine.allowed || isFirst)
        button->setAlpha(1);
    offerSpending(*button, "train", engine.id, engine.allowed && !engine.researched);
    if (!isFirst)
        explainLock(*button, engine);
    showPoints(card, engine, "SpriteUIIndicator");
    // Comes after `showPoints`, so that a finished engine ends up with the check mark, an empty
    // label and the green picture.
    if (engine.isFull() || isFirst) {
        FXElementHelper::apply(card, researchedContainerProperties());
        card.require("mIcoCheck")->setVisible(true);
        card.require("mLabel")->setText("");
        card.require("mImgSkillPoints")->setImage("SpriteUIIndicatorGreen");
    }
}

void TechScreenDetail::showFigures(FXElement& card, const Value& row) const {
    const EngineFigures figures = EngineFigures::ofEngine(row);
    // One value for all engines, shown as the second figure: an acceleration of 20 with a top of
    // 60 reads "20/60".
    const int topAcceleration = mSource.properties().getConstProperty("speed_boost_kmh").toInt();
    card.require("mTextPower")->setText(std::to_string(figures.waggons));
    card.require("mTextReliability")->setText(Locale::percentage(figures.reliability));
    card.require("mTextAcceleration")->setText(fmt::format("{}/{}", figures.acceleration, topAcceleration));
    card.require("mTextMaxSpeed")->setText(Locale::speed(figures.speed));
    card.require("mTextMaxCosts")->setText(Locale::currency(row["price"].toDouble()));

    const int slots = row["train_slots"].toInt();
    const Ref<FXElement> trait = card.require("mImgSlots");
    // Being a passenger train takes precedence over the number of slots. Any other engine with a
    // single slot shows no trait at all.
    trait->setVisible(figures.isPassengerTrain || slots > 1);
    if (figures.isPassengerTrain) {
        trait->setImage("Icons/IcoSlotsPassengers-64");
        card.require("mIcoPower")->setImage("Shapes/ShpPassengers");
    } else if (slots > 1) {
        trait->setImage(EngineView::slotsIcon(slots));
    }
}

void TechScreenDetail::showUpgrade(FXElement& item, const TechState& upgrade) const {
    const Value row = upgradeRow(mSource.properties(), upgrade.id);
    // A coupling takes no points on this page. Its item only leads to the coupling's own page, so
    // it gets the "coupling" action, locked or not.
    if (row["type"].toInt() == UpgradeTypes::HITCH) {
        item.require("mIcon")->setImage("Trains/ImgCoupling-96");
        showPart(item, "mImgLocked", upgrade.isLocked());
        showPart(item, "mIcoCheck", upgrade.researched);
        setAction(item, "coupling", upgrade.id);
    } else if (row) {
        item.require("mIcoProperty")->setImage(upgradeSymbol(row["type"].toInt()));
        item.require("mTextProperty")->setText("+" + row["effect"].toString());
        showPoints(item, upgrade, "SpriteUIIndicatorResearch");
        offerSpending(item, "upgrade", upgrade.id, upgrade.allowed && !upgrade.researched);
        explainLock(item, upgrade);
    }
    if (upgrade.allowed)
        item.setAlpha(1);
    // Thanks to `filledIfResearched`, this also catches upgrades that were researched without
    // points.
    if (upgrade.isFull())
        FXElementHelper::apply(item, researchedUpgradeProperties());
}

// The two page changes need just the id, but `UPGRADE` carries the whole record, because the tree
// reads the id from its "value".
void TechScreenDetail::onAction(const Value& action) {
    if (action["type"] == "goto")
        dispatchEvent(Techtree::GOTO_DETAIL_SCREEN, action["value"]);
    else if (action["type"] == "coupling")
        dispatchEvent(Techtree::GOTO_COUPLING_SCREEN, action["value"]);
    else
        dispatchEvent(Techtree::UPGRADE, action);
}
