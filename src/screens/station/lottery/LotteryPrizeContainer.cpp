/*
 * Builds one row from the library's template and the facts it was given. All of this happens once,
 * in onCreate, so a changed count or level needs a new row.
 */
#include "screens/station/lottery/LotteryPrizeContainer.h"

#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXLibrary.h"
#include "system/lang/Locale.h"

namespace {

constexpr double CENTRED_NAME_Y = 40;
/// A prize that cannot be won now is shown faded.
constexpr double UNAVAILABLE_ALPHA = 0.6;

} // namespace

LotteryPrizeContainer::LotteryPrizeContainer(const Ref<FXLibrary>& library, Facts facts)
    : FXElement(library), mFacts(std::move(facts)), mPrize(LotteryPrizeData::prizeCodeByImage(mFacts.row.look.icon)) {}

void LotteryPrizeContainer::onCreate() {
    FXElement::onCreate();
    const Ref<FXElement> row = getLibrary()->getTemplate("tUIContainerPrize")->createInstance();
    addChild(row);
    setRelativeWidth(100);
    setHeight(row->height());

    row->require("mTextPrize")->setText(mFacts.row.look.text);
    row->require<FXImage>("mImgPrice")->setImage(mFacts.row.look.icon);
    const Ref<FXElement> indicator = row->require("mIndicator");
    indicator->setVisible(mFacts.held != 0);
    indicator->require("mLabel")->setText(Locale::number(mFacts.held));
    // With 2 held and mayUse false, the indicator shows 2 but there is no button.
    row->require("mBtCenter")->setVisible(mFacts.held != 0 && mFacts.mayUse);

    // The lowest level itself is enough: a prize from level 5 keeps its lock and note at level 4
    // and loses both at 5.
    const bool reached = mFacts.lotteryLevel >= mFacts.row.lowestLevel;
    const Ref<FXElement> warning = row->require("mTextWarning");
    warning->setText(Locale::translate("IDS_AVAILABLE_FROM_LEVEL", {mFacts.row.lowestLevel}));
    warning->setVisible(!reached);
    if (reached) {
        kill(row->require("mImgLocked"));
        // With no note beneath it, the prize's name sits in the middle of the row.
        row->require("mTextPrize")->setY(CENTRED_NAME_Y);
    }
    // This does not depend on the level, so a row without a lock can still be faded.
    if (!mFacts.row.available)
        row->setAlpha(UNAVAILABLE_ALPHA);
}
