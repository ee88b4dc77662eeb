/*
 * Collects language tags from the locale environment variables in a fixed order of precedence; a
 * language named by several of them appears several times.
 */
#include "platform/services/DeviceLocale.h"

#include "base/Text.h"

#include <cstdlib>

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> tags;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locales = std::getenv(variable);
        for (const std::string& locale : split(locales ? locales : "", ":")) {
            // "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR"; "C.UTF-8" is cut to "C" and
            // dropped.
            const std::string name = locale.substr(0, locale.find_first_of(".@"));
            if (!name.empty() && name != "C" && name != "POSIX")
                tags.push_back(replaceFirst(name, "_", "-"));
        }
    }
    if (tags.empty())
        tags.emplace_back("en-GB");
    return tags;
}
