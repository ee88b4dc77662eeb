/*
 * Wraps a text in a throwaway label of the given width to learn its height, and adds such heights
 * up to size a speech bubble.
 */
#include "screens/base/DirtyHackUI.h"

#include "base/Numbers.h"
#include "platform/text/Regex.h"
#include "platform/text/TextField.h"
#include "system/UI/fxUI/FXText.h"
#include "utils/Utils.h"

double DirtyHackUI::getTextHeight(const FXText& text, double width) {
    static const Regex lineBreaks("(?i)(<br/?>)+");
    // A run of adjacent breaks counts as one: "a<br><br/>b" is measured as two lines.
    const std::string lines = Utils::trimBack(lineBreaks.replaceAll(Utils::trim(text.displayText()), "\n"), "\n");
    const auto field = text.createLabel(lines, text.textSize(), 0);
    field->setMarkup(true);
    field->setAutoSize(TextField::AutoSize::Vertical);
    field->setWidth(width);
    return text.y() + field->height();
}

int DirtyHackUI::dirtyHackMessenger(const std::vector<Ref<FXText>>& texts) {
    constexpr int BUBBLE_PADDING = 48;
    double height = 0;
    for (const Ref<FXText>& text : texts)
        height += getTextHeight(*text);
    // Heights of 20.4 and 30.2 give 51 + 48 = 99; no texts give 48.
    return toInt32(roundHalfUp(height)) + BUBBLE_PADDING;
}
