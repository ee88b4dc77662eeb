/*
 * Creates the notice from a template of the screen, hides its label and sets the text; adding it
 * to a list is left to the caller.
 */
#include "screens/utils/ListNotice.h"

#include "system/UI/fxUI/FXScreen.h"

Ref<FXElement> emptyListNotice(const FXScreen& screen, std::string_view text) {
    const Ref<FXElement> notice = screen.createElement("tContainerNoElements");
    notice->require("mTextLabelnfo")->setVisible(false);
    notice->require("mTextInfo")->setText(text);
    return notice;
}
