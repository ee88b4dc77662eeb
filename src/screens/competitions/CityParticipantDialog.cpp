/*
 * Shows one city of a competition and lets the player step through the others. Loading takes a
 * copy of the ranking order from the record and finds the given participant in it, then
 * updateScreen fills the header and both goods lists. Browsing only moves the index, swaps the
 * participant and calls updateScreen again, so that method must cope with being run any number of
 * times on the same elements.
 */
#include "screens/competitions/CityParticipantDialog.h"

#include "manager/core/Core.h"
#include "region/objects/City.h"
#include "region/objects/CityStartFlow.h"
#include "region/objects/ObjectManager.h"
#include "screens/city/CityHeaderPicture.h"
#include "screens/competitions/ParticipantRows.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/lang/Locale.h"
#include "utils/Utils.h"

#include <algorithm>

CityParticipantDialog::CityParticipantDialog(Ref<TenderingDataCityParticipant> participant,
                                             Ref<TenderingDataCity> record)
    : mParticipant(std::move(participant)), mRecord(std::move(record)) {
    loadXML(sharedLayout("CompetitionCityDetailsDialog"));
}

void CityParticipantDialog::onLoadComplete() {
    Screen::onLoadComplete();
    mOrder = mRecord->getParticipantsOrderedByPosition();
    // A participant that is not in the order counts as index 0.
    const auto found = std::ranges::find(mOrder, mParticipant);
    mPosition = found == mOrder.end() ? 0 : static_cast<int>(found - mOrder.begin());
    mLbRequiredGoods = require<FXListBox>("mLbRequiredGoods");
    mLbOtherGoods = require<FXListBox>("mLbOtherGoods");
    updateScreen();
}

void CityParticipantDialog::updateScreen() {
    // The old picture goes before anything else, so stepping never stacks two of them, and none is
    // left over from the previous city when the map does not have the new one.
    mHeaderPicture = CityHeaderPicture::remove(mHeaderPicture);
    if (!mParticipant)
        return;
    const Ref<City> city = core()->objectManager()->getCity(mParticipant->getID());
    if (city) {
        require("mNavigationBar.mLabel")->setLiteralText(city->getName());
        mHeaderPicture = CityHeaderPicture::show(*require("mImgHeaderCity"), *city);
        require("mImgLevel.mLabel")->setLiteralText(std::to_string(city->level()));
        require("mTextActivePlayers")->setLiteralText(Locale::number(city->getConnectedPlayers()));
        require<FXImage>("mImgTitle")
            ->setPng(core()->appURL() + "images/ImgTitleCity" +
                     Utils::ndigits(CityStartFlow::getLevelForImage(city->level()), 2) + ".png");
        require("mTextRanking")->setLiteralText(Locale::number(city->getRank()));
    }

    mLbRequiredGoods->clearData();
    mLbOtherGoods->clearData();
    const int highest = mParticipant->getHighestResourceAmount();
    std::vector<TenderingDataCityParticipant::Supply> goods = mParticipant->getResourcesForListbox();
    // Largest total first; goods with equal totals keep the order in which the participant gave
    // them.
    std::ranges::stable_sort(goods, std::ranges::greater{}, &TenderingDataCityParticipant::Supply::total);
    // Only the good with this id goes to the first list, all others to the second. Both lists get
    // the same highest amount, so their rows share one scale.
    const int lowest = mParticipant->getLowestResource().resourceID;
    for (const auto& good : goods)
        (good.resourceID == lowest ? mLbRequiredGoods : mLbOtherGoods)
            ->addRow(make<RequiredGoodContainer>(*this, good, highest));
    invalidate();
}

void CityParticipantDialog::browse(int step) {
    if (mOrder.empty())
        return;
    const int count = static_cast<int>(mOrder.size());
    // Wraps at both ends. The extra count is needed because % keeps the sign in C++: with 4
    // cities, stepping back from 0 gives -1 % 4 = -1, then -1 + 4 = 3, the last one. Forward from
    // 3 gives 4 % 4 = 0.
    mPosition = ((mPosition + step) % count + count) % count;
    mParticipant = mOrder[mPosition];
    updateScreen();
}

void CityParticipantDialog::onButtonClick(FXButton& button) {
    if (button.hasName("mBtNext"))
        browse(1);
    else if (button.hasName("mBtPrevious"))
        browse(-1);
    Screen::onButtonClick(button);
}

void CityParticipantDialog::dispose() {
    mHeaderPicture = CityHeaderPicture::remove(mHeaderPicture);
    mOrder.clear();
    mParticipant = nullptr;
    mRecord = nullptr;
    mLbRequiredGoods = nullptr;
    mLbOtherGoods = nullptr;
    Screen::dispose();
}
