/*
 * Gathers all texts and writes them as language files, one normal and one mobile file for each
 * locale, plus one file of city names. readTables merges the tables and stops the job if any row
 * is faulty; writeLanguages then sorts the texts into the files and lists their ids for other
 * jobs.
 */
#include "content/texts/Texts.h"

#include "base/Text.h"
#include "content/build/Job.h"
#include "content/texts/TextTable.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace content {

namespace {

constexpr const char* TEXTS_FOLDER = "content/texts";
constexpr std::string_view CITY_NAME_PREFIX = "IDS_CITY_NAME_";
constexpr std::string_view GERMAN = "de-DE";

/// The game loads no second language to fall back on, so each locale without a translation gets the English texts.
constexpr std::array LOCALES = {"cs-CZ", "da-DK", "de-DE", "el-GR", "en-GB", "en-US", "es-ES",
                                "fi-FI", "fr-FR", "it-IT", "ja-JP", "nl-NL", "no-NO", "pl-PL",
                                "pt-PT", "ro-RO", "ru-RU", "sv-SE", "tr-TR", "uk-UA"};

// Markup is escaped before the placeholders go in. Only a blank at either end becomes %space%;
// those within stay. A text of one blank becomes a single "%space%", as the second check no longer
// finds a blank.
std::string unitOf(const std::string& id, const std::string& text) {
    std::string segment = replaceAll(escapeMarkup(text), "\n", "%break%");
    if (segment.starts_with(' ')) {
        segment.replace(0, 1, "%space%");
    }
    if (segment.ends_with(' ')) {
        segment.replace(segment.size() - 1, 1, "%space%");
    }
    return fmt::format("<tu tuid=\"{}\"><tuv><seg>{}</seg></tuv></tu>\n", escapeMarkup(id), segment);
}

std::string languageFile(std::string_view units) {
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx><body>\n{}</body></tmx>\n", units);
}

// The folder is read before the parts, and the first row for an id counts, so a text in the folder
// wins over a generated one. Errors are thrown together once everything is read.
TextTable readTables(JobContext& job) {
    TextTable table;
    for (const std::string& file : job.files(TEXTS_FOLDER, ".tsv")) {
        table.read(job.read(file), file);
    }
    for (const std::string& part : job.products(Destination::PART, "texts/")) {
        table.read(job.readProduct(Destination::PART, part), part);
    }
    if (!table.errors.empty()) {
        throw std::runtime_error("\n" + join(table.errors, "\n"));
    }
    for (const std::string& warning : table.warnings) {
        job.warn(warning);
    }
    return table;
}

void writeLanguages(JobContext& job) {
    std::string ids;
    std::string english;
    std::string german;
    std::string cityNames;
    for (const auto& [id, text] : readTables(job).texts) {
        ids += id + '\n';
        // A city name that is the same in both languages goes once into the shared file. One that
        // differs is treated like any other text.
        if (id.starts_with(CITY_NAME_PREFIX) && text.english == text.german) {
            cityNames += unitOf(id, text.english);
        } else {
            english += unitOf(id, text.english);
            german += unitOf(id, text.german);
        }
    }
    for (const std::string_view locale : LOCALES) {
        job.write(Destination::ARCHIVE, fmt::format("lang/languagedata.{}.xml", locale),
                  languageFile(locale == GERMAN ? german : english));
        // The mobile files hold no texts, just the empty frame.
        job.write(Destination::ARCHIVE, fmt::format("langmobile/languagedata.{}.mobile.xml", locale), languageFile(""));
    }
    job.write(Destination::ARCHIVE, "lang/languagedata.city-Names.xml", languageFile(cityNames));
    job.write(Destination::PART, TEXT_IDS_PART, ids);
}

} // namespace

// The jobs "texts/" must run first, since readTables reads their parts.
void planTexts(Plan& plan) {
    plan.add({.name = LANGUAGES_JOB, .inputs = {TEXTS_FOLDER}, .needs = {"texts/"}, .run = writeLanguages});
}

} // namespace content
