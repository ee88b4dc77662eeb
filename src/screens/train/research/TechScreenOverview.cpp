/*
 * Fills the overview of one era, where engines and couplings show how far they are researched and
 * lead to their own pages. `showItem` hands each item to the method for its kind, which sets
 * pictures, marks, dimming and an action; `onAction` turns a tap into a page change. No points are
 * spent from here.
 */
#include "screens/train/research/TechScreenOverview.h"

#include "manager/train/ItemIDUtil.h"
#include "screens/train/EngineView.h"
#include "screens/train/research/Techtree.h"
#include "system/UI/fxUI/FXImage.h"

namespace {

constexpr double LOCKED_ALPHA = 0.7;

// Being done is tested first, so something researched with 0 points is green. Otherwise 0 points
// give red and anything above gives yellow.
const char* progressMark(bool isDone, int invested) {
    if (isDone)
        return "SpriteUIIndicatorGreen";
    return invested == 0 ? "SpriteUIIndicatorRed" : "SpriteUIIndicatorYellow";
}

// Does nothing when the layout has no such mark.
void setMark(FXElement& item, std::string_view name, const char* picture) {
    if (const Ref<FXElement> mark = item.searchElementByName(name))
        mark->setImage(picture);
}

} // namespace

TechScreenOverview::TechScreenOverview(ITechPageSource& source, int era) : TechScreenBase(source) {
    loadXML(orientedLayout("TechTreeOverviewEra" + std::to_string(era)));
}

void TechScreenOverview::showItem(FXElement& item, std::string_view kind, const TechState& tech) {
    if (kind == "Train")
        showEngine(item, tech);
    else if (kind == "Coupling")
        showCoupling(item, tech);
}

void TechScreenOverview::showEngine(FXElement& item, const TechState& engine) const {
    // The first engine is open even when the source does not allow it.
    const bool allowed = engine.allowed || engine.id == ItemIds::FIRST_TRAIN;
    if (ItemIDUtil::getConstData(mSource.properties(), engine.id)["isPassengerTrain"].toInt() == 1) {
        item.require("mImgSlots")->setImage("Icons/IcoSlotsPassengers-64");
        item.require("mImgSlots")->setVisible(true);
    }
    const auto picture = item.require<FXImage>("mImgTrain");
    if (isPortrait())
        picture->setImage("Trains/" + std::to_string(engine.id));
    else
        EngineView::showPicture(picture, mSource.appURL(), engine.id);

    // Locked engines keep the marks as the layout has them, and the mark for upgrades is set only
    // once the engine itself is researched.
    if (allowed) {
        setMark(item, "mImgStatusTrain", progressMark(engine.researched, engine.invested));
        if (engine.researched)
            setMark(item, "mImgStatusUpgrades", mSource.upgradesMark(engine.id));
    }
    showPart(item, "mImgLocked", !allowed);
    const double alpha = allowed ? 1 : LOCKED_ALPHA;
    if (const Ref<FXElement> label = item.searchElementByName("mLabel")) {
        label->setText("IDS_TECH_NAME_" + std::to_string(engine.id));
        label->setAlpha(alpha);
    }
    item.setAlpha(alpha);
    picture->setAlpha(alpha);
    // Locked engines get the action too: the tap just opens their page.
    setAction(item, "train", engine.id);
}

void TechScreenOverview::showCoupling(FXElement& item, const TechState& coupling) {
    item.require("mImgTrain")->setImage("Trains/ImgCoupling-96");
    showPart(item, "mImgLocked", !coupling.allowed);
    if (const Ref<FXElement> label = item.searchElementByName("mLabel"))
        label->setAlpha(coupling.allowed ? 1 : LOCKED_ALPHA);
    // Unlike an engine, a coupling is done when its points are full, not when it is flagged as
    // researched.
    if (coupling.allowed)
        setMark(item, "mImgStatusCoupling", progressMark(coupling.isFull(), coupling.invested));
    setAction(item, "coupling", coupling.id);
}

void TechScreenOverview::onAction(const Value& action) {
    // This page sets only "train" and "coupling" actions, so whatever is not a train is a
    // coupling.
    dispatchEvent(action["type"] == "train" ? Techtree::GOTO_DETAIL_SCREEN : Techtree::GOTO_COUPLING_SCREEN,
                  action["value"]);
}
