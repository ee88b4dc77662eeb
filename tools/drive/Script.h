#pragma once

#include <iosfwd>
#include <string>

namespace drive {

class Driver;

/// Runs a journey: one command a line, "#" at the start for a comment. Stops at the first command that fails or during
/// which an error is logged, and throws with "NAME:LINE: command: why".
void runScript(Driver& driver, std::istream& script, const std::string& name);

/// Throws when errors were logged since the last look.
void failOnLoggedErrors();

} // namespace drive
