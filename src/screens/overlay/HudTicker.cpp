/*
 * Runs one message from right to left along a band, over and over. A new message makes show reveal
 * the band, and layOut fills the text element with copies and stores the width of one. Each call
 * of advance then shifts the text, and jumps it back by that width.
 */
#include "screens/overlay/HudTicker.h"

#include "base/Palette.h"
#include "base/Text.h"
#include "system/UI/fxUI/FXText.h"

#include <fmt/core.h>

namespace {

constexpr double TICKER_ROOM = 100'000;
/// The marks between the repeats stand back, so that the words read first.
constexpr std::uint32_t MARK_COLOR = palette::BRASS;

} // namespace

HudTicker::HudTicker(const Ref<FXElement>& band, const Ref<FXElement>& belowBand)
    : mBand(band), mBelowBand(belowBand), mText(band->require<FXText>("mTextTicker")) {}

void HudTicker::show(const std::string& message) {
    if (message.empty() || message == mMaintenanceMsg)
        return;
    mMaintenanceMsg = message;
    mBand->setVisible(true);
    mBelowBand->setY(mBand->height());
    mText->setX(0);
    layOut();
}

/// Repeats the message until it spans the band wherever it stands.
void HudTicker::layOut() {
    const std::string segment =
        fmt::format(R"(<font color="#{:06X}">+++</font> {} )", MARK_COLOR, escapeMarkup(mMaintenanceMsg));
    const auto widthOf = [this](const std::string& text) {
        mText->setLiteralText(text);
        mText->calc();
        return mText->getTextBounds().width / mText->getAbsoluteScaleX();
    };
    mBand->calc();
    mText->setWidth(TICKER_ROOM);
    std::string text = segment + segment;
    // The difference of two measurements leaves out whatever the bounds add once per text. With
    // 300 per copy and a band of 1000, the loop ends at five copies: shifted by 300, they still
    // cover 1200.
    mSegmentWidth = widthOf(text) - widthOf(segment);
    const double bandWidth = mBand->getAbsoluteWidth() / mBand->getAbsoluteScaleX();
    for (double covered = mSegmentWidth; mSegmentWidth > 0 && covered < bandWidth; covered += mSegmentWidth)
        text += segment;
    mText->setLiteralText(text);
}

void HudTicker::advance() {
    if (mMaintenanceMsg.empty())
        return;
    mText->setX(mText->x() - 1);
    // At -300 the second copy stands where the first began, so the jump to 0 is not seen.
    if (mText->x() <= -mSegmentWidth)
        mText->setX(mText->x() + mSegmentWidth);
}

void HudTicker::dispose() {
    mBand = nullptr;
    mBelowBand = nullptr;
    mText = nullptr;
    Object::dispose();
}
