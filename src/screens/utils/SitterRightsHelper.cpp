/*
 * Stores the reason for a closed button on the button itself and answers clicks from it.
 * prepareForSitterMode() has to run first, since the other two methods read just what it stored
 * and do not check the rights again.
 */
#include "screens/utils/SitterRightsHelper.h"

#include "manager/core/Core.h"
#include "screens/base/Popup.h"

void SitterRightsHelper::prepareForSitterMode(const Ref<FXElement>& button, int actionType, int rightType) {
    if (!button || !core()->isSitterMode())
        return;
    // The right counts for ACTION_USER_NOT_ALLOWED alone; with ACTION_NEVER_ALLOWED the button is
    // closed whatever rightType says.
    const bool lacksRight =
        actionType == SitterRightsHelperData::ACTION_USER_NOT_ALLOWED && !core()->hasSitterRights(rightType);
    const bool isClosed = lacksRight || actionType == SitterRightsHelperData::ACTION_NEVER_ALLOWED;
    // An open button gets an empty value, so preparing it again after a right was granted removes
    // the old reason and hides the marker.
    button->setSitterRightsData(isClosed ? Value::box(SitterRightsHelperData{actionType, rightType}) : Value());
    if (const auto marker = button->getChildByName("mForbidden"))
        marker->setVisible(isClosed);
}

bool SitterRightsHelper::isSitterPrepared(const FXElement& button) {
    return button.sitterRightsData().unbox<SitterRightsHelperData>() != nullptr;
}

bool SitterRightsHelper::handleButtonClick(const FXElement& button) {
    const auto* gate = button.sitterRightsData().unbox<SitterRightsHelperData>();
    // No stored reason means that the click goes on to the caller's own action.
    if (!gate)
        return false;
    Popup::showPopup(gate->actionType == SitterRightsHelperData::ACTION_NEVER_ALLOWED
                         ? "IDS_MESSAGE_TEXT_NO_RIGHTS_FOR_SITTER_NEVER"
                         : "IDS_MESSAGE_TEXT_NO_RIGHTS_FOR_SITTER");
    return true;
}
