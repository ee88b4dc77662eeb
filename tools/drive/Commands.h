#pragma once

#include "drive/Arguments.h"
#include "drive/Driver.h"

#include <functional>
#include <map>
#include <string>

namespace drive {

/// Fails by throwing, with a message that says what was found instead.
using Command = std::function<void(Driver& driver, Arguments& arguments)>;
using CommandTable = std::map<std::string, Command, std::less<>>;

/// Every command. A new family is a file with an `add…Commands` function, declared below and called here.
CommandTable allCommands();

/// Brings the map's target that the arguments name ("city 1": the nearest city to home) to the middle of the view, and
/// gives a point at which a press reaches it, past the flags that stand on it.
Point aimAtMap(Driver& driver, Arguments& arguments);

void addElementCommands(CommandTable& commands);
void addInputCommands(CommandTable& commands);
void addMapCommands(CommandTable& commands);
void addRunCommands(CommandTable& commands);
void addTrainCommands(CommandTable& commands);
void addTutorialCommands(CommandTable& commands);
void addWorldCommands(CommandTable& commands);

} // namespace drive
