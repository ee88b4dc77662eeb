#pragma once

namespace content {

class Plan;

/// The job that writes the language files, and the part in which it lists every text id, one a line.
inline constexpr const char* LANGUAGES_JOB = "languages";
inline constexpr const char* TEXT_IDS_PART = "text-ids";

/// Writes the language files from content/texts, and from the parts "texts/*.tsv" of the jobs "texts/...".
void planTexts(Plan& plan);

} // namespace content
