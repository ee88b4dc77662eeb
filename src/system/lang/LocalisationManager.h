#pragma once

#include "base/PendingCallback.h"
#include "system/basic/BasicSingleton.h"

#include <map>
#include <memory>
#include <unordered_map>

class NumberFormatter;
class XmlNode;

/// Holds the texts of every locale requested so far, and the number format of the current one. Code that shows texts
/// asks `Locale`; only a change of language comes here.
///
/// A locale that has no files gets the English texts, and a load that fails still calls back.
class LocalisationManager final : public BasicSingleton {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "de-DE";
    static constexpr const char* DEFAULT_FALLBACK_LOCALE = "en-US";

    LocalisationManager();
    ~LocalisationManager() override;

    static Ref<LocalisationManager> getInstance();

    /// Empty before the first change of language.
    const std::string& getLocale() const { return mLocale; }
    /// Asked for the texts that the current locale lacks, if it has been loaded earlier.
    const std::string& getFallbackLocale() const { return mFallbackLocale; }
    void setFallbackLocale(std::string_view locale) { mFallbackLocale = locale; }

    /// A whole change of language: `changeLanguageByXML`, then the mobile texts and the city names.
    void loadLanguage(std::string_view locale, std::string_view appURL, bool forceReload, const Callback<>& onLoaded);
    /// Makes the locale current at once. Calls back before it returns when there is nothing to load.
    void changeLanguageByXML(std::string_view localeStr, const Callback<>& loadedCB = {}, bool forceReload = true,
                             std::string_view serverURL = {});
    void changeLanguageByZip(std::string_view localeStr, const Callback<>& loadedCB = {}, bool forceReload = true,
                             std::string_view serverURL = {});
    /// Adds the texts of one more language file to the current locale.
    void inject(std::string_view file, const Callback<>& onLoaded = {});

    /// The id itself when there is no such text, and the empty text before the first change of language.
    std::string translate(std::string_view id) const;
    bool exists(std::string_view id) const;
    std::string formatNumber(double value, int fractionalDigits) const;

    void dispose() override;

private:
    struct IdHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Dictionary = std::unordered_map<std::string, std::string, IdHash, std::equal_to<>>;

    void changeLanguage(std::string_view localeStr, const Callback<>& loadedCB, bool forceReload,
                        const std::string& urlStart, std::string_view extension);
    void finishChange();
    void readFile(const std::string& url, const std::string& bytes, Dictionary& texts);
    static void readUnits(const XmlNode& node, Dictionary& texts);
    const std::string* findText(const std::string& locale, std::string_view id) const;

    std::string mLocale;
    std::string mFallbackLocale = DEFAULT_FALLBACK_LOCALE;
    std::map<std::string, Dictionary> mDictionaries;
    std::unique_ptr<NumberFormatter> mNumberFormatter;
    PendingCallback<> mOnChanged;
    int mFilesLoading = 0;
};
