/*
 * Reads indented model descriptions into trees of statements and keeps them for building. Each
 * line becomes a statement, hung under the latest one a level above it. Constants are evaluated as
 * soon as their text is added, so they can use only names that are already known. Definitions are
 * stored unevaluated under their names, and an assembler made for each build looks after the rest.
 */
#include "content/kit/Library.h"

#include "content/kit/Assembler.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>
#include <stdexcept>

namespace content::kit {
namespace {

constexpr size_t INDENT = 2;

/// Reads the words of a line. A definition keeps its name in `verb`, and its bare words are parameters.
Statement parseLine(const std::string& line, bool isTopLevel) {
    Statement statement;
    std::istringstream words(line);
    // For a definition the second read replaces `def` with the name. `def house width=4 tall`
    // gives the verb `house`, a `width` with one value and a `tall` with none.
    words >> statement.verb;
    const bool isDefinition = isTopLevel && statement.verb == "def";
    if (isDefinition)
        words >> statement.verb;
    else if (isTopLevel && statement.verb != "let")
        throw std::runtime_error("expected 'def' or 'let'");
    // Words end at white space, so a formula cannot contain any.
    for (std::string word; words >> word;) {
        if (const size_t equals = word.find('='); equals != std::string::npos)
            statement.arguments.push_back({word.substr(0, equals), Expression::parseList(word.substr(equals + 1))});
        else if (isDefinition)
            statement.arguments.push_back({word, {}});
        else
            statement.arguments.push_back({"", Expression::parseList(word)});
    }
    return statement;
}

std::vector<Statement> parseFile(std::string_view fileName, std::string_view text) {
    std::vector<Statement> statements;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines are skipped, so the numbers match the file and start at 1.
        const std::string where = fmt::format("{}:{}", fileName, ++number);
        line = line.substr(0, line.find("//"));
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos)
            continue;
        try {
            // Follows the last statement of each level down from the top, afresh for each line
            // because a push can move the statements. Indents round down: three spaces still mean
            // depth 1.
            std::vector<Statement>* block = &statements;
            for (size_t depth = 0; depth < indent / INDENT; ++depth) {
                // Happens when a line is more than one level deeper than the statement before it.
                if (block->empty())
                    throw std::runtime_error("indented too far");
                block = &block->back().body;
            }
            block->push_back(parseLine(line, block == &statements));
            block->back().where = where;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
        }
    }
    return statements;
}

} // namespace

const Statement::Argument* Statement::find(std::string_view key) const {
    // The first match wins. Bare values have an empty key, so searching for that finds the first
    // of them.
    const auto found = std::ranges::find(arguments, key, &Argument::key);
    return found != arguments.end() ? &*found : nullptr;
}

Library::Library() {
    mConstants.variables = {{"X", Assembler::MIRROR_X}, {"Y", Assembler::MIRROR_Y}};
    // The finish sits above the 24 colour bits, so adding a colour completes a material code.
    // BRICK is number 5 and becomes 5 << 24 = 83886080.
    for (size_t finish = 0; finish < FINISH_NAMES.size(); ++finish)
        mConstants.variables.emplace(FINISH_NAMES[finish], finish << Material::FINISH_SHIFT);
}

void Library::add(std::string_view fileName, std::string_view text) {
    for (Statement& statement : parseFile(fileName, text)) {
        if (statement.verb == "let") {
            // Fresh dice for each `let` keep its random values independent of the lines before it.
            Dice dice;
            // Each constant is visible to the next, even on one line: `let a=2 b=a*3` makes b 6.
            // Setting a name again replaces its value.
            for (const Statement::Argument& constant : statement.arguments)
                mConstants.variables[constant.key] = constant.values.front().evaluate(mConstants, dice);
        } else if (!mAssemblies.try_emplace(statement.verb, statement).second) {
            throw std::runtime_error(fmt::format("{}: '{}' is defined twice", statement.where, statement.verb));
        }
    }
}

const Statement* Library::find(std::string_view name) const {
    // Map entries stay where they are, so the pointer survives later additions.
    const auto found = mAssemblies.find(name);
    return found != mAssemblies.end() ? &found->second : nullptr;
}

std::vector<std::string> Library::names(std::string_view prefix) const {
    std::vector<std::string> result;
    for (const auto& [name, assembly] : mAssemblies)
        if (name.starts_with(prefix))
            result.push_back(name);
    return result;
}

Model Library::build(std::string_view name, const Variables& variables, Detail detail) const {
    return Assembler(*this, variables, detail).build(name);
}

} // namespace content::kit
