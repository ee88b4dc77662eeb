#pragma once

#include <string>

/// The checkout's root folder.
std::string sourceFolder();
/// The folder of the programs; the built content is its "content".
std::string buildFolder();
/// An empty folder of the running test's own, removed when it ends.
std::string scratchFolder();
