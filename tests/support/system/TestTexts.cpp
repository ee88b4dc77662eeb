/*
 * Gives a test its texts, either written on the spot or taken from the built content. Both ways
 * mount a folder, have the language manager load from it, and settle the event loop so that the
 * texts are in place on return.
 */
#include "support/system/TestTexts.h"

#include "base/Teardown.h"
#include "base/Text.h"
#include "platform/io/Archive.h"
#include "platform/loop/EventLoop.h"
#include "support/TestPaths.h"
#include "system/lang/LocalisationManager.h"

#include <filesystem>
#include <fstream>

namespace {

void mountForThisTest(const std::string& folder) {
    Archive::mount(folder);
    // Unmounts whatever is mounted by then, not just this folder.
    atTeardown(&Archive::unmountAll);
}

} // namespace

void writeLanguageFile(const std::string& path, const TestTexts& texts) {
    const auto file = std::filesystem::path(scratchFolder()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file);
    stream << "<tmx><body>";
    // The text is escaped but the id is not, so an id must not contain quotes or markup.
    for (const auto& [id, text] : texts)
        stream << "<tu tuid='" << id << "'><tuv><seg>" << escapeMarkup(text) << "</seg></tuv></tu>";
    stream << "</body></tmx>";
    mountForThisTest(scratchFolder());
}

void useTexts(const TestTexts& texts, const std::string& locale) {
    writeLanguageFile("lang/languagedata." + locale + ".xml", texts);
    LocalisationManager::getInstance()->changeLanguageByXML(locale);
    EventLoop::instance()->settle();
}

void useGameTexts(const std::string& locale) {
    mountForThisTest(buildFolder() + "/content");
    LocalisationManager::getInstance()->loadLanguage(locale, Archive::ROOT_URL, false, {});
    EventLoop::instance()->settle();
}
