#include "drive/Commands.h"

namespace drive {

CommandTable allCommands() {
    CommandTable commands;
    addInputCommands(commands);
    addRunCommands(commands);
    return commands;
}

} // namespace drive
