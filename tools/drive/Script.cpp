#include "drive/Script.h"

#include "base/Log.h"
#include "base/Text.h"
#include "drive/Commands.h"

#include <cstdio>
#include <istream>

namespace drive {
namespace {

void runLine(Driver& driver, const CommandTable& commands, std::string_view line) {
    Arguments arguments(line);
    const auto command = commands.find(arguments.word());
    if (command == commands.end())
        throw std::runtime_error("unknown command");
    command->second(driver, arguments);
    if (!arguments.isEmpty())
        throw std::runtime_error("too many arguments");
    driver.settle();
    std::fflush(stdout);
    failOnLoggedErrors();
}

} // namespace

void runScript(Driver& driver, std::istream& script, const std::string& name) {
    const CommandTable commands = allCommands();
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        line = trim(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            runLine(driver, commands, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, lineNumber, line, error.what()));
        }
    }
}

void failOnLoggedErrors() {
    if (const std::vector<std::string> errors = Log::takeErrors(); !errors.empty())
        throw std::runtime_error("logged error: " + join(errors, "; "));
}

} // namespace drive
