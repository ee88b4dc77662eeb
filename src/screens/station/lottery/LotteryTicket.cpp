/*
 * Switches one ticket layout between a covered ticket, an uncovered one and an empty one. The
 * elements are found once, in the constructor, and reused for ticket after ticket. That works
 * because show() sets again whatever showEmpty, hideHints, uncover and showContinue may have
 * changed.
 */
#include "screens/station/lottery/LotteryTicket.h"

#include "system/UI/fxUI/FXElement.h"
#include "system/UI/fxUI/FXErasableImage.h"

#include <algorithm>

// Members are initialised in the order of their declaration. mTicket has to stay declared ahead of
// the scratch layer and the hints, which are looked up inside it.
LotteryTicket::LotteryTicket(const Ref<FXElement>& layout)
    : mLayout(layout), mTicket(layout->require("mImgLot02")),
      mScratch(mTicket->require<FXErasableImage>("ImgLotteryTicketScratch")),
      mHint(mTicket->require("mTextScratchNow")), mHint2(mTicket->require("mTextScratchNow2")) {
    // A press on a hint is meant for the layer beneath.
    mHint->setClickable(false);
    mHint2->setClickable(false);
}

void LotteryTicket::setTicketArt(const std::string& file) {
    mTicket->require<FXImage>("ImgLotteryTicket")->setPng(file);
}

void LotteryTicket::show(const TicketLook& look) {
    showTicketsBehind(look.ticketsBehind);
    showContinue(false);
    mScratch->refresh();
    mScratch->setNumTouchesNeeded(look.touchesNeeded);
    mScratch->setVisible(true);
    mHint->setVisible(look.showHints);
    mHint2->setVisible(look.showHints);
    mTicket->require("mTextWin")->setText(look.prizeText);
    mTicket->require<FXImage>("mMarkerWin")->setImage(look.prizeIcon);
    mTicket->require("mTextWin")->setVisible(true);
    mTicket->require("mMarkerWin")->setVisible(true);
}

void LotteryTicket::showEmpty() {
    showTicketsBehind(0);
    showContinue(false);
    mScratch->setVisible(false);
    hideHints();
    // Nothing has been drawn for this ticket yet.
    mTicket->require("mTextWin")->setVisible(false);
    mTicket->require("mMarkerWin")->setVisible(false);
}

void LotteryTicket::hideHints() {
    mHint->setVisible(false);
    mHint2->setVisible(false);
}

bool LotteryTicket::hintsShown() const {
    return mHint->visible() || mHint2->visible();
}

void LotteryTicket::uncover() {
    // The layer is only hidden, not removed, as show() needs it for the next ticket.
    mScratch->setVisible(false);
}

void LotteryTicket::showContinue(bool show) {
    mTicket->require("mTextContinue")->setVisible(show);
}

bool LotteryTicket::isHint(const FXElement& element) const {
    return &element == mHint.get() || &element == mHint2.get();
}

void LotteryTicket::showTicketsBehind(int count) {
    // A count of 5 is cut to 2 and shows both tickets, 1 shows only mImgLot03, and 0 or a negative
    // count shows neither.
    const int shown = std::clamp(count, 0, MAX_TICKETS_BEHIND);
    mLayout->require("mImgLot03")->setVisible(shown >= 1);
    mLayout->require("mImgLot04")->setVisible(shown >= 2);
}
