#include "screens/base/Help.h"

#include "base/Text.h"
#include "screens/base/DirtyHackUI.h"
#include "system/UI/fxUI/FXListBox.h"
#include "system/UI/fxUI/FXText.h"
#include "system/lang/Locale.h"

Help::Help(std::string textId) : mTextId(std::move(textId)) {
    loadXML(sharedLayout("Help"));
}

void Help::onLoadComplete() {
    Screen::onLoadComplete();
    if (const Ref<FXElement> guard = searchElementByName("mImgTrainGuard"); guard && isPortrait())
        guard->setVisible(false);

    // A portrait twin shares its layout's help unless it has a text of its own.
    const std::string textId = Locale::exists(mTextId) ? mTextId : replaceFirst(mTextId, "MOB_MOB", "_MOB");
    const auto list = require<FXListBox>("mLbOptions");
    for (const std::string& paragraph : split(Locale::translate(textId), "\n\n")) {
        const Ref<FXElement> row = createElement("tContainerHelptext");
        const auto text = row->require<FXText>("mTextHint");
        text->setText(paragraph);
        list->addRow(row);
        const double height = DirtyHackUI::getTextHeight(*text, text->rawWidth());
        text->setHeight(height);
        row->setHeight(height);
    }
    list->updateSize();
    invalidate();
}
