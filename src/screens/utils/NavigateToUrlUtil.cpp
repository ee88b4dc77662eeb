/*
 * Checks the scheme of a link and opens it through the stage once the player has agreed in a
 * confirmation popup; any other link is logged and dropped.
 */
#include "screens/utils/NavigateToUrlUtil.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/window/Stage.h"
#include "screens/base/Popup.h"

void NavigateToUrlUtil::navigate(std::string_view url) {
    const std::string lowerCase = toLowerAscii(url);
    if (!lowerCase.starts_with("http://") && !lowerCase.starts_with("https://")) {
        logWarning("a link that is no web address was ignored");
        return;
    }
    // The callback keeps its own copy of the address, because the view may no longer be valid when
    // the player answers.
    const auto open = [address = std::string(url)] { Stage::getInstance()->openUrl(address); };
    Popup::showPopup("IDS_SWITCH_TO_BROWSER", {.okCB = Callback<>::unowned(open),
                                               .screenFile = Popup::CONFIRMATION,
                                               .okLabel = "IDS_YES",
                                               .cancelLabel = "IDS_NO"});
}
