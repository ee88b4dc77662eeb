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
    double rows = 0;
    for (const std::string& paragraph : split(Locale::translate(textId), "\n\n")) {
        const Ref<FXElement> row = createElement("tContainerHelptext");
        const auto text = row->require<FXText>("mTextHint");
        text->setText(paragraph);
        list->addRow(row);
        const double height = DirtyHackUI::getTextHeight(*text, text->rawWidth());
        text->setHeight(height);
        // The paragraphs stand apart, as in a printed page.
        const double gap = rows > 0 ? PARAGRAPH_GAP : 0;
        text->setY(gap);
        row->setHeight(height + gap);
        rows += height + gap;
    }
    list->updateSize();
    fitPanel(rows);
    if (opensOverDialog())
        require(DIM_NAME)->setAlpha(DIM_OVER_DIALOG);
    invalidate();
}

/// A host that holds a dim of its own, beside the help, is a dialog.
bool Help::opensOverDialog() const {
    const Ref<FXElement> host = parent();
    if (!host)
        return false;
    for (int index = 0; index < host->getNumChildren(); ++index) {
        const Ref<FXElement> child = host->getChildAt(index);
        if (child.get() != this && (child->hasName(DIM_NAME) || child->searchElementByName(DIM_NAME)))
            return true;
    }
    return false;
}

void Help::fitPanel(double rows) {
    // A short text gets a short dialog; a long one keeps the layout's height and scrolls.
    const Ref<FXElement> panel = searchElementByName("mImgPanel");
    const Ref<FXElement> list = searchElementByName("mLbOptions");
    if (!panel || !list)
        return;
    const double around = panel->height() - list->rawHeight();
    panel->setHeight(std::min(panel->height(), around + rows + BOTTOM_ROOM));
}
