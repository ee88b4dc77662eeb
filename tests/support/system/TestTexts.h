#pragma once

#include <string>
#include <utility>
#include <vector>

using TestTexts = std::vector<std::pair<std::string, std::string>>;

/// Writes a language file into the test's scratch folder, and mounts that folder.
void writeLanguageFile(const std::string& path, const TestTexts& texts);

/// Makes a language of just these texts the current one.
void useTexts(const TestTexts& texts, const std::string& locale = "en-GB");

/// Mounts the built content and loads one of the game's own languages.
void useGameTexts(const std::string& locale = "en-GB");
