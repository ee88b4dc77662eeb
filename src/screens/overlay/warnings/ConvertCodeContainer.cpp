/*
 * Builds one row of a code's advantages from the look that lookOfAdvantage returns: the main
 * picture, an optional overlay and the headline, which is red when the advantage is refused. The
 * look's value is not shown here, so an amount has to be part of the headline.
 */
#include "screens/overlay/warnings/ConvertCodeContainer.h"

#include "base/Palette.h"
#include "screens/overlay/warnings/RewardLook.h"
#include "system/UI/fxUI/FXImage.h"
#include "system/UI/fxUI/FXScreen.h"

namespace {

constexpr std::uint32_t REFUSED_ADVANTAGE_COLOR = palette::RED;

} // namespace

ConvertCodeContainer::ConvertCodeContainer(const FXScreen& screen, const Value& advantage)
    : TemplateRow(screen, "mContainerBonus", advantage) {
    const Ref<FXElement> container = getContainer();

    const RewardLook look = lookOfAdvantage(advantage);
    const Ref<FXImage> picture = container->require<FXImage>("mIconReward");
    look.showPicture(*picture);
    if (!look.overlay.empty()) {
        // Drawn over the main picture, which only shows when the player cannot have the advantage.
        const Ref<FXImage> overlay = make<FXImage>(screen.getLocalLibrary(), look.overlay);
        // The size is relative to the picture, so the overlay covers it whatever its measures.
        overlay->setRelativeWidth(100);
        overlay->setRelativeHeight(100);
        picture->addChild(overlay);
    }
    const Ref<FXElement> text = container->require("mTextBonus");
    text->setText(look.headline);
    if (look.isRefused)
        text->setColor(REFUSED_ADVANTAGE_COLOR);
}
