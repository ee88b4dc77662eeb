#pragma once

#include "system/basic/RootObject.h"

#include <functional>
#include <string>
#include <string_view>

/// Fills tags such as _PLAYER0 or _MONEY2 in a translated text, which gives the markup of a mail or an achievement.
/// Translate with `extraParamReplace` off first, so that the tags are still there.
class TagReplacer final : public RootObject {
public:
    static constexpr const char* LINK_COLOR = "#0000FF";

    /// What only the game knows. One that is not given answers with the empty text.
    struct LookUps {
        /// The name of the map object with that id.
        std::function<std::string(const std::string& id)> objectName;
        /// The text id of the name of a premium action.
        std::function<std::string(int type)> actionTypeName;
    };

    /// They serve every replacer until the next teardown.
    static void setLookUps(LookUps lookUps);

    /// A tag whose index is not in `params` stays. Names are escaped, so they never become markup.
    static std::string replaceTags(std::string_view text, const ValueList& params = {});
};
