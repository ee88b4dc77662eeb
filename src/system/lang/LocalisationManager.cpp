/*
 * Loads language files into one dictionary per locale and answers text look-ups from them. A
 * change of language sets the locale, the number formatter and the dictionary first; `inject` then
 * fetches the file, its units are stored, and the caller's callback runs once the file has been
 * read or has failed. Look-ups try the current locale, then the fallback locale. The count of
 * files still loading links the two sides: while it is above zero, a missing text is not reported,
 * as it may yet arrive.
 */
#include "system/lang/LocalisationManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "platform/io/Archive.h"
#include "platform/io/FileLoader.h"
#include "platform/text/NumberFormatter.h"
#include "system/lang/LanguageUtils.h"

namespace {

/// How a text carries a line break, or a blank at either end.
constexpr std::pair<std::string_view, std::string_view> FORMAT_STRINGS[] = {{"%break%", "\n"}, {"%space%", " "}};
constexpr std::string_view LOCALE_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-";

// Turns de_DE into de-DE. Parts after the second are dropped, so zh_Hans_CN becomes zh-Hans. A
// blank name gives the default language, while a name with a character outside the list, such as
// the digits of es-419, gives EN_GB.
std::string normalisedLocale(std::string_view name) {
    if (trim(name).empty())
        return LocalisationManager::DEFAULT_LANGUAGE;
    const std::vector<std::string> pieces = split(name, "_");
    const std::string locale = pieces.size() > 1 ? pieces[0] + "-" + pieces[1] : pieces[0];
    if (locale.find_first_not_of(LOCALE_CHARACTERS) == locale.npos)
        return locale;
    // The name comes from a store or a server and goes into a file's path.
    logWarning("ignoring a malformed locale name");
    return LanguageUtils::EN_GB;
}

// With the locale fr-FR, languagedata.fr-FR.xml gives way to the EN_GB file only if the first is
// absent and the second exists. If neither exists, the load is tried under the requested name.
std::string englishIfAbsent(std::string_view url, const std::string& locale) {
    const std::string english = replaceFirst(url, "." + locale + ".", std::string(".") + LanguageUtils::EN_GB + ".");
    return !Archive::exists(url) && Archive::exists(english) ? english : std::string(url);
}

} // namespace

LocalisationManager::LocalisationManager() = default;

LocalisationManager::~LocalisationManager() = default;

Ref<LocalisationManager> LocalisationManager::getInstance() {
    return Singleton<LocalisationManager>::instance();
}

void LocalisationManager::loadLanguage(std::string_view locale, std::string_view appURL, bool forceReload,
                                       const Callback<>& onLoaded) {
    // Runs when the main file is done, so ids in the additions replace equal ids from it. The
    // folder is copied because the caller's view may have ended by then.
    const auto loadAdditions = [this, folder = std::string(appURL), done = PendingCallback<>(onLoaded)] {
        inject(folder + "langmobile/languagedata." + mLocale + ".mobile.xml");
        inject(folder + "lang/languagedata.city-Names.xml", done);
    };
    changeLanguageByXML(locale, {this, loadAdditions}, forceReload, appURL);
}

void LocalisationManager::changeLanguageByXML(std::string_view localeStr, const Callback<>& loadedCB, bool forceReload,
                                              std::string_view serverURL) {
    changeLanguage(localeStr, loadedCB, forceReload, std::string(serverURL) + "lang/languagedata.", ".xml");
}

// The start of the URL is joined without a separator, so `serverURL` has to end in a slash unless
// it is empty. Unlike the XML files, the zip is not looked for in a lang folder.
void LocalisationManager::changeLanguageByZip(std::string_view localeStr, const Callback<>& loadedCB, bool forceReload,
                                              std::string_view serverURL) {
    changeLanguage(localeStr, loadedCB, forceReload, std::string(serverURL) + "languagedata.", ".zip");
}

void LocalisationManager::changeLanguage(std::string_view localeStr, const Callback<>& loadedCB, bool forceReload,
                                         const std::string& urlStart, std::string_view extension) {
    mOnChanged = loadedCB;
    mLocale = normalisedLocale(localeStr);
    mNumberFormatter = std::make_unique<NumberFormatter>(mLocale);
    // The dictionary exists from the request on, so a second change to this locale without a
    // forced reload calls back at once. A forced reload does not empty it: ids in the file are
    // overwritten and the others stay.
    const bool isNew = mDictionaries.try_emplace(mLocale).second;
    if (isNew || forceReload)
        inject(urlStart + mLocale + std::string(extension), {this, &LocalisationManager::finishChange});
    else
        finishChange();
}

void LocalisationManager::finishChange() {
    // The member is emptied before the call, so a callback that starts another change can store a
    // new callback there without having it wiped.
    std::exchange(mOnChanged, {})();
}

void LocalisationManager::inject(std::string_view file, const Callback<>& onLoaded) {
    const std::string url = englishIfAbsent(file, mLocale);
    // Serves success and failure alike. The count drops first, so the caller's callback already
    // sees this file as done.
    const auto finish = [this, done = PendingCallback<>(onLoaded)] {
        --mFilesLoading;
        done();
    };
    // Keeps the locale of the request. If the language changes before the bytes arrive, they still
    // go into the dictionary they were fetched for.
    const auto read = [this, url, locale = mLocale, finish](const std::string& bytes) {
        readFile(url, bytes, mDictionaries[locale]);
        finish();
    };
    // Raised before the load starts, so that an answer arriving at once would not take the count
    // below zero.
    ++mFilesLoading;
    FileLoader::load(url, {this, read}, {this, finish});
}

void LocalisationManager::readFile(const std::string& url, const std::string& bytes, Dictionary& texts) {
    std::string error;
    const std::string xml = url.ends_with(".zip") ? Archive::firstEntryOfZip(bytes).value_or("") : bytes;
    // No text is stored until the document has parsed, so a damaged file leaves the earlier texts
    // as they were.
    if (const auto document = XmlDocument::parse(xml, &error))
        readUnits(document->root(), texts);
    else
        logError("the language file {} is damaged: {}", url, error);
}

// Finds `tu` nodes at any depth by recursion, but does not look for more inside one. Of two units
// with the same id, the later wins.
void LocalisationManager::readUnits(const XmlNode& node, Dictionary& texts) {
    if (node.name() != "tu") {
        for (XmlNode child = node.child(); child; child = child.nextSibling())
            readUnits(child, texts);
        return;
    }
    // Trimmed before the markers are replaced, or the blanks they stand for would be lost:
    // "Gold:%space%" has to end up as "Gold: ".
    std::string text = trim(node.child("tuv").child("seg").text());
    for (const auto& [marker, character] : FORMAT_STRINGS) {
        if (contains(text, marker))
            text = replaceAll(text, marker, character);
    }
    texts[std::string(node.attribute("tuid"))] = std::move(text);
}

// Null means that the id is unknown, which differs from an entry with an empty text: `exists`
// accepts such an entry, `translate` passes over it.
const std::string* LocalisationManager::findText(const std::string& locale, std::string_view id) const {
    const auto texts = mDictionaries.find(locale);
    if (texts == mDictionaries.end())
        return nullptr;
    const auto entry = texts->second.find(id);
    return entry == texts->second.end() ? nullptr : &entry->second;
}

std::string LocalisationManager::translate(std::string_view id) const {
    if (mLocale.empty())
        return {};
    for (const std::string* locale : {&mLocale, &mFallbackLocale}) {
        if (const std::string* text = findText(*locale, id); text && !text->empty())
            return *text;
    }
    if (mFilesLoading == 0 && (id.starts_with("IDS_") || id.starts_with("FRMT_")) && !exists(id))
        logErrorOnce("missing text {}", id);
    return std::string(id);
}

bool LocalisationManager::exists(std::string_view id) const {
    return findText(mLocale, id) || findText(mFallbackLocale, id);
}

std::string LocalisationManager::formatNumber(double value, int fractionalDigits) const {
    if (mNumberFormatter)
        return mNumberFormatter->format(value, fractionalDigits);
    // Before a language is chosen; a formatter learns its locale's ways when it is made, so it is made once.
    static const NumberFormatter fallback(LanguageUtils::EN_GB);
    return fallback.format(value, fractionalDigits);
}

void LocalisationManager::dispose() {
    mOnChanged = nullptr;
    BasicSingleton::dispose();
}
