/*
 * Gives scripts their commands over the local world: they set the answers and faults that the game
 * meets, check the calls and mails that came of it, and change the player's options. A command
 * takes its words from the Arguments in order and works through the Driver, mostly on the steering
 * of its world, where answers and seen calls are kept between commands. So an answer or a fault
 * has to be set before the step that makes the call. The checks either let the driver settle first
 * or wait up to EXPECTED_CALL_LIMIT_MS, and a check that fails throws.
 */
#include "drive/Commands.h"

#include "base/Json.h"
#include "base/Text.h"
#include "drive/DrivenWorld.h"
#include "localworld/Steering.h"
#include "localworld/game/Call.h"
#include "manager/core/Core.h"
#include "manager/options/OptionTypes.h"
#include "manager/options/OptionsManager.h"
#include "manager/sound/SoundManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace drive {
namespace {

/// Long enough for a call that the request queue holds back, or that waits for an animation.
constexpr double EXPECTED_CALL_LIMIT_MS = 3000;

// Throws with the parser's message where the text is not JSON, so a caller that gets a value back
// need not test it.
Value jsonArgument(std::string_view text) {
    std::string error;
    const std::optional<Value> value = parseJson(text, &error);
    if (!value)
        throw std::runtime_error("not JSON: " + error);
    return *value;
}

// Takes all that is left of the line, as JSON may hold spaces; words that stand before it have to
// be taken first.
Value jsonArgument(Arguments& arguments) {
    return jsonArgument(arguments.rest());
}

// A path that exists as given, seen from the working directory, wins over one beside the script.
// Binary mode hands the bytes on unchanged, which the raw answers need.
std::string readBeside(Driver& driver, const std::filesystem::path& given) {
    const std::filesystem::path beside = driver.options().scriptFolder / given;
    std::ifstream file(std::filesystem::exists(given) ? given : beside, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read the file");
    return {std::istreambuf_iterator<char>(file), {}};
}

// The name is taken first, so that rest() holds the JSON alone. The player's id is put into the
// text before it is parsed, so `"$player"` in quotes becomes a JSON string and the result still
// has to be valid JSON.
void answerCommand(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    // An answer about the player himself names him so, as a script cannot know his id.
    driver.world().steering().answer(name,
                                     jsonArgument(replaceAll(arguments.rest(), "$player", driver.world().userId())));
}

// The file's content goes to the steering unparsed, so it may also hold what is not JSON.
void answerFileCommand(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    driver.world().steering().answerRaw(name, readBeside(driver, arguments.rest()));
}

// The JSON text is its own label, under which expect-answered-each later reports it. The word off
// can end the answers without hiding a setting, as it is not valid JSON.
void answerEachCommand(Driver& driver, Arguments& arguments) {
    const std::string label = trim(arguments.rest());
    if (label == "off")
        driver.world().steering().stopAnsweringEach();
    else
        driver.world().steering().answerEach(label, jsonArgument(label));
}

// Here the file's path as the script wrote it is the label.
void answerEachFileCommand(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.rest();
    driver.world().steering().answerEachRaw(file, readBeside(driver, file));
}

/// The functions that the files beside the script name, one a line.
std::set<std::string> functionsNamed(Driver& driver, Arguments& arguments) {
    // A set, so a function that several files name counts once; blank lines and lines that start
    // with # name none.
    std::set<std::string> names;
    while (!arguments.isEmpty()) {
        for (const std::string& line : split(readBeside(driver, arguments.word()), "\n")) {
            if (const std::string name = trim(line); !name.empty() && !name.starts_with('#'))
                names.insert(name);
        }
    }
    return names;
}

/// Every function of the game server has been answered by every setting of "answer-each", but those that the files
/// name; or, after "only", every function that the files name.
void expectAnsweredEachCommand(Driver& driver, Arguments& arguments) {
    driver.settle();
    // Looking for "only" takes a word away, so the look is done on a copy; without "only", files
    // still holds its first word, which is then a file to read.
    Arguments files(arguments.rest());
    Arguments afterOnly = files;
    const bool only = !afterOnly.isEmpty() && afterOnly.word() == "only";
    const std::set<std::string> listed = functionsNamed(driver, only ? afterOnly : files);
    const std::vector<std::string> functions = localworld::serverFunctionNames();
    std::vector<std::string> missed;
    for (const auto& [label, answered] : driver.world().steering().answeredEach()) {
        fmt::print("answered with {}: {} of {} functions\n", label, answered.size(), functions.size());
        // One comparison serves both modes. Without "only", an unanswered function is missed if it
        // is not listed (false == false); with "only", it is missed if it is listed (true ==
        // true).
        for (const std::string& function : functions) {
            if (!answered.contains(function) && listed.contains(function) == only)
                missed.push_back(label + " " + function);
        }
        // Listed names are checked as well: an exception that was answered after all is merely
        // printed, while a name after "only" that the server does not have throws, as the loop
        // above goes through the server's functions and would pass over it.
        for (const std::string& function : listed) {
            if (!only && answered.contains(function))
                fmt::print("answered with {}, though excepted: {}\n", label, function);
            if (only && std::ranges::find(functions, function) == functions.end())
                throw std::runtime_error("no function of the game server: " + function);
        }
    }
    if (!missed.empty())
        throw std::runtime_error("never answered so: " + join(missed, ", "));
}

// After the kind of fault, a count and a function may follow in either order, as a word of digits
// alone is the count. So `drop 3 NAME` and `drop NAME 3` ask for the same; without a count it is
// 1.
void faultCommand(Driver& driver, Arguments& arguments) {
    using Fault = localworld::Steering::Fault;
    static const std::map<std::string, Fault> faults = {{"drop", Fault::DROP},
                                                        {"lose", Fault::LOSE},
                                                        {"delay", Fault::DELAY},
                                                        {"garbage", Fault::GARBAGE},
                                                        {"exception", Fault::EXCEPTION}};
    const auto fault = faults.find(arguments.word());
    if (fault == faults.end())
        throw std::runtime_error("the faults are drop, lose, delay, garbage and exception");
    int count = 1;
    std::string function;
    while (!arguments.isEmpty()) {
        const std::string word = arguments.word();
        if (std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; }))
            count = std::stoi(word);
        else
            function = word;
    }
    driver.world().steering().fault(fault->second, count, function);
}

// Prints one JSON record a line for each call seen so far, once the driver has settled.
void callsCommand(Driver& driver, Arguments&) {
    driver.settle();
    for (const auto& [name, parameters] : driver.world().steering().calls())
        fmt::print("{}\n", toJson(Value::record({{"call", name}, {"parameters", parameters}})));
}

// Without a pattern, a null value is passed to claimCall. The claim is tried again until it
// succeeds or the limit passes, so the call may still be under way when the command starts.
void expectCallCommand(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    const Value pattern = arguments.isEmpty() ? Value() : jsonArgument(arguments);
    if (driver.waitUntil([&] { return driver.world().claimCall(name, pattern); }, EXPECTED_CALL_LIMIT_MS))
        return;
    std::string found = "there was no call of that name";
    // Runs through to the end, so that the message shows the latest call of that name.
    for (const auto& call : driver.world().steering().calls()) {
        if (call.name == name)
            found =
                "the last call of that name, which was expected before or does not fit, had " + toJson(call.parameters);
    }
    throw std::runtime_error(found);
}

struct FoundMail {
    std::string text;
    /// What the pattern's first group found, if it has one.
    std::string group;
};

/// The newest mail in the local world's outbox that matches, waited for as a call is.
FoundMail findMail(Driver& driver, const std::string& pattern) {
    const std::filesystem::path outbox = driver.options().dataFolder / "outbox";
    // Compiled once, before the wait, so a malformed pattern throws at once rather than after the
    // limit.
    const std::regex wanted(pattern);
    FoundMail mail;
    const auto matches = [&] {
        // With the error code, an outbox that does not exist yet reads as an empty folder, and the
        // wait goes on instead of throwing.
        std::error_code ignored;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(outbox, ignored))
            files.push_back(entry.path());
        // Sorted by path in descending order, so "newest" rests on file names that rise with time.
        std::ranges::sort(files, std::greater());
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            mail.text.assign(std::istreambuf_iterator<char>(in), {});
            std::smatch found;
            if (std::regex_search(mail.text, found, wanted)) {
                // found points into mail.text, so the group is copied out as a string of its own
                // before the text can change. A pattern without a group leaves it empty.
                mail.group = found.size() > 1 ? found[1].str() : "";
                return true;
            }
        }
        return false;
    };
    if (!driver.waitUntil(matches, EXPECTED_CALL_LIMIT_MS))
        throw std::runtime_error("no mail in " + outbox.string() + " matches");
    return mail;
}

void expectMailCommand(Driver& driver, Arguments& arguments) {
    fmt::print("{}\n", findMail(driver, arguments.rest()).text);
}

/// Types what the pattern's first group finds in the newest mail that matches, such as a password.
void typeFromMailCommand(Driver& driver, Arguments& arguments) {
    const FoundMail mail = findMail(driver, arguments.rest());
    // Empty both where the pattern has no group and where the group matched nothing.
    if (mail.group.empty())
        throw std::runtime_error("the pattern's first group finds nothing to type");
    driver.type(mail.group);
}

/// Sets one of the player's options and saves them with the account, as the options screen does.
void optionCommand(Driver& driver, Arguments& arguments) {
    const int id = arguments.integer();
    const int value = arguments.integer();
    const Ref<OptionsManager> options = core()->optionsManager();
    // The option is set before the volumes are updated below, as they are read from the options
    // manager.
    options->setOption(id, value);
    options->saveOptions();
    // The audio sliders apply their volumes at once.
    if (id == OptionTypes::AUDIO_TRAIN_VOL ||
        (id >= OptionTypes::AUDIO_MUSIC_ENABLED && id <= OptionTypes::AUDIO_ALWAYSWARNING_ENABLED))
        core()->soundManager()->updateAllVolumesFromOptionManager();
    driver.settle();
}

} // namespace

// The functions above are local to this file, so a script reaches them only by the names entered
// here. The three short commands at the end hand straight over to the driven world.
void addWorldCommands(CommandTable& commands) {
    commands["answer"] = answerCommand;
    commands["answer-file"] = answerFileCommand;
    commands["answer-each"] = answerEachCommand;
    commands["answer-each-file"] = answerEachFileCommand;
    commands["expect-answered-each"] = expectAnsweredEachCommand;
    commands["fault"] = faultCommand;
    commands["option"] = optionCommand;
    commands["calls"] = callsCommand;
    commands["expect-call"] = expectCallCommand;
    commands["expect-mail"] = expectMailCommand;
    commands["type-from-mail"] = typeFromMailCommand;
    commands["push"] = [](Driver& driver, Arguments& arguments) { driver.world().push(jsonArgument(arguments)); };
    commands["refund"] = [](Driver& driver, Arguments&) { driver.world().refundPurchase(); };
    commands["drop-push"] = [](Driver& driver, Arguments&) { driver.world().dropPushConnections(); };
}

} // namespace drive
