#pragma once

#include <string>
#include <vector>

/// The user's languages as tags such as "fr-FR", the preferred one first. It is never empty: "en-GB" stands for none.
std::vector<std::string> preferredLanguages();
