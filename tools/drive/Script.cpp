#include "drive/Script.h"

#include "base/Log.h"
#include "base/Text.h"
#include "drive/Commands.h"

#include <cstdio>
#include <istream>

namespace drive {
namespace {

void runCommand(Driver& driver, const CommandTable& commands, std::string_view line) {
    Arguments arguments(line);
    const auto command = commands.find(arguments.word());
    if (command == commands.end())
        throw std::runtime_error("unknown command");
    command->second(driver, arguments);
    if (!arguments.isEmpty())
        throw std::runtime_error("too many arguments");
}

/// "try tap mBtBuy" goes on when the command fails, as where an earlier answer may have been spoilt on purpose; it
/// waits a tenth as long for what it expects. An error logged meanwhile still fails.
void runLine(Driver& driver, const CommandTable& commands, std::string_view line) {
    constexpr std::string_view TRY = "try ";
    constexpr double TRYING_PATIENCE = 0.1;
    if (line.starts_with(TRY)) {
        driver.setPatience(TRYING_PATIENCE);
        try {
            runCommand(driver, commands, trim(line.substr(TRY.size())));
        } catch (const std::exception& error) {
            fmt::print("tried: {}: {}\n", line.substr(TRY.size()), error.what());
        }
        driver.setPatience(1);
    } else {
        runCommand(driver, commands, line);
    }
    driver.settle();
    std::fflush(stdout);
    failOnLoggedErrors();
}

/// "portrait tap mBtLottery" runs its command only in that orientation; the rest of the line is left.
std::string forOrientation(const Driver& driver, std::string_view line) {
    for (const auto& [prefix, portrait] : {std::pair{"portrait ", true}, std::pair{"landscape ", false}}) {
        if (line.starts_with(prefix))
            return driver.options().portrait == portrait ? trim(line.substr(std::string_view(prefix).size())) : "";
    }
    return std::string(line);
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
            if (const std::string command = forOrientation(driver, line); !command.empty())
                runLine(driver, commands, command);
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
