/*
 * Script commands that address interface elements by a query instead of by coordinates. Most build
 * a short-lived InterfacePlayer over the driver's frames, let it bring the element into reach, and
 * hand the resulting point to the driver or the stage. They take their words from the Arguments in
 * script order, so the order of the reads is the syntax of the command. A command fails by
 * throwing, and addElementCommands enters them in the table under their script names.
 */
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "drive/Commands.h"
#include "drive/Lint.h"
#include "drive/Monkey.h"
#include "drive/Script.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/Regex.h"
#include "system/UI/fxUI/FXScreen.h"
#include "system/UI/fxUI/FXText.h"

#include <fmt/core.h>

namespace drive {
namespace {

// The lambda keeps a reference to the driver, so the player must not outlive it. Its waits pass
// through Driver::runFrame and so take virtual time.
InterfacePlayer playerOf(Driver& driver) {
    return InterfacePlayer([&driver] { driver.runFrame(); });
}

void tapCommand(Driver& driver, Arguments& arguments) {
    driver.tapAt(playerOf(driver).reach(arguments.word()));
}

void holdCommand(Driver& driver, Arguments& arguments) {
    InterfacePlayer player = playerOf(driver);
    const Point point = player.reach(arguments.word());
    // Milliseconds become frames: at 60 frames a second, 500 ms holds the press for 30 of them.
    player.tapAt(point, toInt32(arguments.number() * EventLoop::FRAMES_PER_SECOND / MS_PER_SECOND));
}

/// Taps the first link of a text, line by line, whose address begins with "event:" and the kind given.
void tapLinkCommand(Driver& driver, Arguments& arguments) {
    const std::string query = arguments.word();
    const std::string prefix = "event:" + arguments.word();
    // Called for its scrolling and its checks; the point is dropped, as the link may lie anywhere
    // in the text.
    playerOf(driver).reach(query);
    const Ref<FXText> text = findShown(query).as<FXText>();
    if (!text)
        throw std::runtime_error(query + " is no text");
    // The text is probed on a grid of 4 units, starting half a step in: an area that begins at x =
    // 10 is probed at 12, 16, 20 and so on.
    constexpr double STEP = 4;
    const Rect area = visibleArea(*text);
    for (double y = area.y + STEP / 2; y < area.y + area.height; y += STEP) {
        for (double x = area.x + STEP / 2; x < area.x + area.width; x += STEP) {
            // A prefix is enough, so the kind "shop" also finds "event:shop/3".
            if (text->linkAt({x, y}).starts_with(prefix)) {
                // The first hit may sit right on the link's left edge, so the tap goes one step
                // further to the right.
                driver.tapAt({x + STEP, y});
                return;
            }
        }
    }
    throw std::runtime_error(fmt::format("{} has no link \"{}\"", query, prefix));
}

// Moves the pointer without pressing, and lets no frame pass afterwards.
void pointAtCommand(Driver& driver, Arguments& arguments) {
    Stage::getInstance()->movePointer(playerOf(driver).reach(arguments.word()));
}

void dragOnCommand(Driver& driver, Arguments& arguments) {
    const Point from = playerOf(driver).reach(arguments.word());
    // The second argument is an offset, not a target: from (100, 200), an offset of (0, -50) ends
    // at (100, 150).
    const Point to = from + arguments.point();
    driver.drag(from, to, arguments.number());
}

/// What is so instead; empty when the expectation holds.
std::string contradiction(const std::string& query, const std::string& expectation, const std::string& pattern) {
    // Looked up anew at each call, as the element may come, go or be replaced while expectCommand
    // waits.
    const Ref<FXElement> element = findShown(query);
    // Has to come before the test for null, because an absent element fulfils "hidden" and
    // contradicts everything else.
    if (expectation == "hidden")
        return element ? describe(*element) + " is shown" : "";
    if (!element)
        return whyNotShown(query);
    if (expectation == "shown")
        return "";
    if (expectation == "enabled" || expectation == "disabled") {
        const std::string actual = element->getAbsoluteEnabled() ? "enabled" : "disabled";
        return actual == expectation ? "" : "it is " + actual;
    }
    if (expectation == "state")
        return element->state() == pattern ? "" : "its state is " + element->state();
    // The pattern may match anywhere in the text, while a state has to be equal as a whole.
    if (expectation == "text")
        return Regex(pattern).occursIn(shownText(*element)) ? "" : "its text is \"" + shownText(*element) + '"';
    throw std::runtime_error("shown, hidden, enabled, disabled, state or text expected");
}

void expectCommand(Driver& driver, Arguments& arguments) {
    // Long enough for a screen to slide out.
    constexpr double GRACE_MS = 500;
    const std::string query = arguments.word();
    const std::string expectation = arguments.word();
    // Takes the remainder of the line, so a text pattern may contain spaces. The other
    // expectations read nothing more.
    const std::string pattern = expectation == "text" || expectation == "state" ? arguments.rest() : "";
    driver.runFrame();
    // Polls until nothing contradicts the expectation. The message is worked out again afterwards,
    // so it tells how things stand at the end of the wait.
    if (!driver.waitUntil([&] { return contradiction(query, expectation, pattern).empty(); }, GRACE_MS))
        throw std::runtime_error(contradiction(query, expectation, pattern));
}

void treeCommand(Driver& driver, Arguments&) {
    // Without this the rectangles of elements that are still sliding would be printed.
    playerOf(driver).waitForRest();
    for (const Ref<FXElement>& element : shownElements()) {
        const Rect bounds = element->getAbsoluteBounds();
        Value line = Value::record({{"name", element->name()},
                                    {"kind", element->getType()},
                                    {"rect", Value::list({bounds.x, bounds.y, bounds.width, bounds.height})},
                                    {"state", element->state()}});
        // Restricted to texts and controls, since shownText of a plain group would repeat the
        // texts of its children.
        if (element.as<FXText>() || isControl(*element))
            line.set("text", shownText(*element));
        if (const Ref<FXScreen> screen = element.as<FXScreen>())
            line.set("layout", screen->fileName());
        if (const std::string image = element->image(); !image.empty())
            line.set("image", image);
        fmt::print("{}\n", toJson(line));
    }
}

void lintCommand(Driver& driver, Arguments&) {
    playerOf(driver).waitForRest();
    // The leading break puts the first flaw on a line of its own, indented like those that follow.
    if (const std::vector<std::string> flaws = lintInterface(); !flaws.empty())
        throw std::runtime_error("\n  " + join(flaws, "\n  "));
}

/// "monkey N [avoid NAME...]"
void monkeyCommand(Driver& driver, Arguments& arguments) {
    InterfacePlayer player = playerOf(driver);
    const int count = arguments.integer();
    std::vector<std::string> avoided;
    if (!arguments.isEmpty()) {
        if (const std::string word = arguments.word(); word != "avoid")
            throw std::runtime_error(
                fmt::format("monkey {} {}: only \"avoid\" and names may follow the count", count, word));
        while (!arguments.isEmpty())
            avoided.push_back(arguments.word());
    }
    // The seed is drawn from the shared generator, so the monkey's choices depend on what was
    // drawn there before.
    Monkey monkey(player, Random::shared().nextBits(), std::move(avoided));
    for (int input = 1; input <= count; ++input) {
        const std::string action = monkey.step();
        // Checked after each input, so that the report names the input that led to the error and
        // not just the whole run.
        try {
            failOnLoggedErrors();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("input {} ({}): {}", input, action, error.what()));
        }
    }
    fmt::print("screens {}\n", monkey.screensSeen());
}

} // namespace

void addElementCommands(CommandTable& commands) {
    commands["tap"] = tapCommand;
    commands["hold"] = holdCommand;
    commands["tap-link"] = tapLinkCommand;
    commands["point-at"] = pointAtCommand;
    commands["drag-on"] = dragOnCommand;
    commands["until"] = [](Driver& driver, Arguments& arguments) {
        const std::string query = arguments.word();
        // With the name alone it waits for the element to show and rest; the one word that may
        // follow is "hidden".
        if (arguments.isEmpty())
            playerOf(driver).waitFor(query);
        else if (const std::string state = arguments.word(); state == "hidden")
            playerOf(driver).waitUntilHidden(query);
        else
            throw std::runtime_error(fmt::format("until {} {}: only \"hidden\" may follow the name", query, state));
    };
    commands["expect"] = expectCommand;
    commands["tree"] = treeCommand;
    commands["lint"] = lintCommand;
    commands["monkey"] = monkeyCommand;
}

} // namespace drive
