/*
 * Builds the table of commands by letting each family add its own to the same map.
 */
#include "drive/Commands.h"

namespace drive {

CommandTable allCommands() {
    CommandTable commands;
    addElementCommands(commands);
    addInputCommands(commands);
    addMapCommands(commands);
    addRunCommands(commands);
    addTrainCommands(commands);
    addTutorialCommands(commands);
    addWorldCommands(commands);
    return commands;
}

} // namespace drive
