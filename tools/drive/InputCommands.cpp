/*
 * Script commands for raw input, given by coordinates or keys without looking up an element. Most
 * hand their arguments to the driver, which also runs the frames that take the input in. Those
 * that go straight to the Stage run a frame themselves, except for "move-to".
 */
#include "drive/Commands.h"

namespace drive {
namespace {

void dragCommand(Driver& driver, Arguments& arguments) {
    // Read in two statements because the order in which a call's arguments are evaluated is not
    // fixed, and the points could be swapped.
    const Point from = arguments.point();
    const Point to = arguments.point();
    driver.drag(from, to, arguments.number());
}

void keyCommand(Driver& driver, Arguments& arguments) {
    static const std::map<std::string, int> NAMED_KEYS = {
        {"enter", KeyCode::ENTER}, {"backspace", KeyCode::BACKSPACE}, {"delete", KeyCode::DELETE},
        {"tab", KeyCode::TAB},     {"left", KeyCode::LEFT},           {"right", KeyCode::RIGHT},
        {"up", KeyCode::UP},       {"down", KeyCode::DOWN},           {"home", KeyCode::HOME},
        {"end", KeyCode::END},
    };
    const std::string name = arguments.word();
    // Treated apart from the table, which holds plain keys without modifiers.
    if (name == "select-all")
        driver.pressKey('A', {.control = true});
    else if (NAMED_KEYS.contains(name))
        driver.pressKey(NAMED_KEYS.at(name));
    else
        throw std::runtime_error("unknown key");
}

void resizeCommand(Driver& driver, Arguments& arguments) {
    // Read before the call below, so that the width is taken from the script ahead of the height.
    const int width = arguments.integer();
    Stage::getInstance()->resize(width, arguments.integer());
    driver.runFrame();
}

Command activation(bool active) {
    // Captures by value, as the parameter is gone by the time the script runs the command.
    return [active](Driver& driver, Arguments&) {
        Stage::getInstance()->setActive(active);
        driver.runFrame();
    };
}

} // namespace

void addInputCommands(CommandTable& commands) {
    commands["tap-at"] = [](Driver& driver, Arguments& arguments) { driver.tapAt(arguments.point()); };
    commands["move-to"] = [](Driver&, Arguments& arguments) { Stage::getInstance()->movePointer(arguments.point()); };
    commands["drag"] = dragCommand;
    commands["wheel"] = [](Driver& driver, Arguments& arguments) { driver.turnWheel(arguments.integer()); };
    commands["pinch"] = [](Driver& driver, Arguments& arguments) { driver.pinch(arguments.number()); };
    // Takes the remainder of the line, so the text may contain spaces.
    commands["type"] = [](Driver& driver, Arguments& arguments) { driver.type(arguments.rest()); };
    commands["key"] = keyCommand;
    commands["back"] = [](Driver& driver, Arguments&) { driver.pressKey(KeyCode::BACK); };
    commands["resize"] = resizeCommand;
    commands["minimize"] = activation(false);
    commands["restore"] = activation(true);
}

} // namespace drive
