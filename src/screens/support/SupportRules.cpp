#include "screens/support/SupportRules.h"

#include "base/Text.h"
#include "screens/base/DirtyHackUI.h"
#include "system/UI/fxUI/FXButton.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"

SupportRules::SupportRules() {
    loadXML(sharedLayout("SupportRules"));
}

void SupportRules::onLoadComplete() {
    Screen::onLoadComplete();
    const Ref<FXListBox> list = require<FXListBox>("mLbOptions");
    for (const std::string& paragraph : split(translate("IDS_GAME_RULES_TEXT"), "\n\n\n")) {
        const Ref<FXElement> row = createElement("tContainerHelptext");
        const Ref<FXText> text = row->require<FXText>("mTextHint");
        text->setText(paragraph);
        const double height = DirtyHackUI::getTextHeight(*text, text->width() > 0 ? text->width() : 560);
        text->setHeight(height);
        row->setHeight(height + text->y());
        list->addRow(row);
    }
    list->updateSize();
    if (const Ref<FXElement> area = searchElementByName("mScrollableArea"))
        area->calc();
}
