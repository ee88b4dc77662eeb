/*
 * Both lookups search the children by name on each call, so no reference is kept here.
 */
#include "system/UI/fxUI/FXTextInput.h"

#include "system/UI/fxUI/FXText.h"

Ref<FXText> FXTextInput::getFXText() const {
    return getChildByName("mLabel").as<FXText>();
}

Ref<FXText> FXTextInput::getFXTextCounter() const {
    return getChildByName("mCounter").as<FXText>();
}
