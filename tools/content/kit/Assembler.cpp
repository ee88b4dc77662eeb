/*
 * Carries out the statements of an assembly and gathers the result in a Model. A block runs its
 * statements in order; each is repeated along up to three axes, evaluated anew for every copy,
 * made into a part and appended to the block's model. A part may itself be a block or another
 * assembly, so the calls recurse. Names resolve through a chain of scopes, while one mDice serves
 * the whole build, so changing the order of evaluation changes the random shapes.
 */
#include "content/kit/Assembler.h"

#include "content/kit/Pieces.h"

#include <algorithm>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace content::kit {
namespace {

/// The keys that any statement may carry.
constexpr std::array<std::string_view, 10> MODIFIERS = {"at",     "turn", "pitch", "roll",  "scale",
                                                        "mirror", "row",  "rows",  "stack", "if"};

/// The keys that repeat a statement along x, y and z, and the variable that counts the copies of each.
constexpr std::array<std::pair<std::string_view, const char*>, 3> REPEATS = {
    {{"row", "i"}, {"rows", "j"}, {"stack", "k"}}};

// The index of "stack" in REPEATS and of z in an offset. Repeating starts here and counts down to
// 0, so it must stay the last entry.
constexpr int VERTICAL = 2;

/// An error that already says where it happened.
struct LocatedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The matrices act on a point from last to first: scale, roll, pitch, offset, turn, at. The
// spacing of repeated copies therefore turns with the statement but is neither tilted nor scaled.
glm::mat4 placementOf(const Arguments& arguments, glm::vec3 offset) {
    glm::mat4 placement = glm::translate(glm::mat4(1), glm::vec3(arguments.option("at", glm::vec4(0))));
    placement = glm::translate(placement * turned(arguments.option("turn", 0)), offset);
    placement = glm::rotate(placement, glm::radians(arguments.option("pitch", 0)), {0, 1, 0});
    placement = glm::rotate(placement, glm::radians(arguments.option("roll", 0)), {1, 0, 0});
    // The first value serves as the default for the others: a scale of 2 gives (2, 2, 2), and 2, 3
    // gives (2, 3, 2).
    return glm::scale(placement, glm::vec3(arguments.option("scale", glm::vec4(arguments.option("scale", 1)))));
}

// The reflection is applied after the placement, so it mirrors about the origin of the enclosing
// block, not of the piece: a copy at x = 5 gets a twin at x = -5. Both axes together give four
// placements.
std::vector<glm::mat4> withMirrorImages(const glm::mat4& placement, int axes) {
    std::vector<glm::mat4> placements = {placement};
    if (axes & Assembler::MIRROR_X)
        placements.push_back(glm::scale(glm::mat4(1), {-1, 1, 1}) * placement);
    // The count is fixed first because the loop adds to the list it walks.
    if (axes & Assembler::MIRROR_Y)
        for (size_t i = 0, count = placements.size(); i < count; ++i)
            placements.push_back(glm::scale(glm::mat4(1), {1, -1, 1}) * placements[i]);
    return placements;
}

/// The region that a box of this size would fill.
std::vector<HalfSpace> boxRegion(glm::vec3 size, const glm::mat4& placement) {
    // A box stands on its origin, so its centre lies half its height above it.
    const glm::vec3 centre = placement * glm::vec4(0, 0, size.z / 2, 1);
    std::vector<HalfSpace> region;
    for (int axis : {2, 0, 1}) {
        for (float side : {1.0f, -1.0f}) {
            const glm::vec3 normal = side * glm::normalize(glm::vec3(placement[axis]));
            region.emplace_back(normal, glm::dot(normal, centre) + size[axis] / 2);
        }
    }
    return region;
}

Model decalModel(std::vector<glm::vec2> outline, bool filled, float radius, Material material, const Arguments& given) {
    Model model;
    model.decals.push_back({.outline = std::move(outline),
                            .filled = filled,
                            .radius = radius,
                            .softness = given.option("soft", 1),
                            .opacity = given.option("opacity", 1),
                            .material = material});
    return model;
}

pieces::Nose noseOf(const Arguments& arguments, std::string_view key) {
    // Values replace the defaults from the front, so giving 1, 2 yields 1, 2, 0, 2.
    const glm::vec4 values = arguments.option(key, {0, 0, 0, 2});
    return {values[0], values[1], values[2], values[3]};
}

} // namespace

// Values are evaluated in the order written, which fixes the order of dice rolls. A key given
// twice collects the values of both. The named keys are views, so the statement's text must
// outlive this object.
Arguments::Arguments(const Statement& statement, const Scope& scope, Dice& dice) {
    for (const Statement::Argument& argument : statement.arguments)
        for (const Expression& value : argument.values)
            (argument.key.empty() ? mPositional : mNamed[argument.key]).push_back(value.evaluate(scope, dice));
}

double Arguments::require(size_t position) const {
    if (position >= mPositional.size())
        throw std::runtime_error("too few values");
    return mPositional[position];
}

float Arguments::operator[](size_t position) const {
    return float(require(position));
}

Material Arguments::material(size_t position) const {
    // The code is taken as a double because a float holds only 24 bits exactly and would garble a
    // larger one.
    return {uint32_t(require(position))};
}

std::vector<glm::vec2> Arguments::points(size_t first) const {
    std::vector<glm::vec2> result;
    // The size test demands at least two points, even if that means reading past the end, where
    // require throws. An odd number of values throws in the same way.
    for (size_t position = first; result.size() < 2 || position < mPositional.size(); position += 2)
        result.emplace_back((*this)[position], (*this)[position + 1]);
    return result;
}

const std::vector<double>& Arguments::named(std::string_view key) const {
    static const std::vector<double> NONE;
    const auto found = mNamed.find(key);
    return found != mNamed.end() ? found->second : NONE;
}

glm::vec4 Arguments::option(std::string_view key, glm::vec4 defaults) const {
    const std::vector<double>& values = named(key);
    for (int i = 0; i < std::min(int(values.size()), 4); ++i)
        defaults[i] = float(values[i]);
    return defaults;
}

float Arguments::option(std::string_view key, float fallback) const {
    return option(key, glm::vec4(fallback)).x;
}

Assembler::Assembler(const Library& library, const Variables& variables, Detail detail)
    : mLibrary(library), mGlobals{&library.constants(), variables}, mDetail(detail) {
    // Set after the caller's variables are copied, so it overrides one of the same name. Formulas
    // in every assembly can read it as 1 or 0.
    mGlobals.variables["fine"] = detail == Detail::FINE;
}

Model Assembler::build(std::string_view name) {
    const Statement* assembly = mLibrary.find(name);
    if (!assembly)
        throw std::runtime_error(fmt::format("there is no model '{}'", name));
    // Replacing the whole of mDice restarts the count of throws, so a build does not depend on
    // those before it. Without a "seed" variable the seed is 0.
    mDice = {int(mGlobals.variables["seed"])};
    // Mixing in the name gives models different rolls under the same seed. From seed 0, "ab" gives
    // 97 and then 97 * 31 + 98 = 3105.
    for (char letter : name)
        mDice.seed = (mDice.seed * 31 + letter) % 1000003;
    const Statement plainCall;
    // The empty call leaves every parameter to its default; one without a default throws.
    return call(*assembly, plainCall, Arguments(plainCall, mGlobals, mDice));
}

Model Assembler::runBlock(const std::vector<Statement>& block, const Scope& outer) {
    // Variables set in this block last until its end and hide outer ones of the same name.
    Scope scope{&outer};
    Model model;
    for (const Statement& statement : block) {
        try {
            run(statement, scope, model);
        } catch (const LocatedError&) {
            // The innermost statement has already put its place in the message; outer blocks pass
            // it on unchanged.
            throw;
        } catch (const std::exception& error) {
            throw LocatedError(fmt::format("{}: {}", statement.where, error.what()));
        }
    }
    return model;
}

void Assembler::run(const Statement& statement, Scope& scope, Model& target) {
    if (statement.verb == "let") {
        for (const Statement::Argument& variable : statement.arguments) {
            // The formula is evaluated before its name is entered, so a new variable can build on
            // an outer one of the same name. Later variables of the same statement already see it.
            const double value = variable.values.front().evaluate(scope, mDice);
            scope.variables[variable.key] = value;
        }
        return;
    }

    // The counters live in a scope of their own, so they do not leak into the statements that
    // follow.
    Scope copy{&scope};
    repeat(statement, copy, VERTICAL, glm::vec3(0), target);
}

void Assembler::repeat(const Statement& statement, Scope& scope, int axis, glm::vec3 offset, Model& target) {
    if (axis < 0)
        return placeCopy(statement, scope, offset, target);
    const auto& [key, counter] = REPEATS[axis];
    const Statement::Argument* copies = statement.find(key);
    // An axis that is not repeated sets no counter, so its letter still refers to that of an
    // enclosing statement, if there is one.
    if (!copies)
        return repeat(statement, scope, axis - 1, offset, target);

    // Evaluated inside the loops of the higher axes, so "rows" may depend on k, and "row" on j and
    // k. The count is cut to a whole number; zero or less places nothing.
    const int count = int(copies->values.front().evaluate(scope, mDice));
    const double spacing = copies->values.size() > 1 ? copies->values[1].evaluate(scope, mDice) : 0;
    for (int index = 0; index < count; ++index) {
        scope.variables[counter] = index;
        // Rows are centred and stacks grow upwards. Three copies spaced by 2 lie at -2, 0 and 2 in
        // a row, but at 0, 2 and 4 in a stack.
        offset[axis] = float(spacing * (axis == VERTICAL ? index : index - (count - 1) / 2.0));
        repeat(statement, scope, axis - 1, offset, target);
    }
}

void Assembler::placeCopy(const Statement& statement, const Scope& scope, glm::vec3 offset, Model& target) {
    // Evaluating here, once per copy, lets the arguments use the counters and roll afresh each
    // time.
    const Arguments arguments(statement, scope, mDice);
    // The test comes after all arguments are evaluated, so a skipped copy still takes the rolls in
    // its own arguments.
    if (arguments.option("if", 1) == 0)
        return;
    const auto placements = withMirrorImages(placementOf(arguments, offset), int(arguments.option("mirror", 0)));
    if (statement.verb == "paint") {
        for (const glm::mat4& placement : placements)
            target.paint(boxRegion({arguments[0], arguments[1], arguments[2]}, placement), arguments.material(3));
        return;
    }
    // The part is made once and appended for each placement, so mirror images match even where
    // dice shaped it.
    const Model part = make(statement, arguments, scope);
    for (const glm::mat4& placement : placements)
        target.append(part, placement);
}

Model Assembler::make(const Statement& statement, const Arguments& arguments, const Scope& scope) {
    if (statement.verb == "group")
        return runBlock(statement.body, scope);
    // Assemblies are looked up before the built-in pieces, so one with the name of a piece takes
    // its place.
    if (const Statement* assembly = mLibrary.find(statement.verb))
        return call(*assembly, statement, arguments);
    if (std::optional<Model> piece = makePiece(statement.verb, arguments))
        return std::move(*piece);
    throw std::runtime_error(fmt::format("unknown piece '{}'", statement.verb));
}

Model Assembler::call(const Statement& assembly, const Statement& caller, const Arguments& arguments) {
    if (arguments.positional().size() > assembly.arguments.size())
        throw std::runtime_error("too many values");
    // A key must be a parameter or a general modifier; a misspelt one is reported instead of
    // silently leaving the default.
    for (const Statement::Argument& given : caller.arguments)
        if (!given.key.empty() && !assembly.find(given.key) && std::ranges::count(MODIFIERS, given.key) == 0)
            throw std::runtime_error(fmt::format("'{}' has no parameter '{}'", assembly.verb, given.key));

    // The scope hangs from the globals, not from the caller, so an assembly sees none of the
    // caller's variables or counters except through parameters.
    Scope parameters{&mGlobals};
    for (size_t position = 0; position < assembly.arguments.size(); ++position) {
        const Statement::Argument& parameter = assembly.arguments[position];
        double value = 0;
        // A value by position wins over one by name, and that over the default. Defaults see the
        // parameters before them: with w = 3, a following default of 2*w gives 6.
        if (position < arguments.positional().size())
            value = arguments.positional()[position];
        else if (!arguments.named(parameter.key).empty())
            value = arguments.named(parameter.key).front();
        else if (!parameter.values.empty())
            value = parameter.values.front().evaluate(parameters, mDice);
        else
            throw std::runtime_error(fmt::format("'{}' needs '{}'", assembly.verb, parameter.key));
        parameters.variables[parameter.key] = value;
    }
    return runBlock(assembly.body, parameters);
}

std::optional<Model> Assembler::makePiece(std::string_view verb, const Arguments& a) {
    const bool fine = mDetail == Detail::FINE;
    const int sides = int(a.option("sides", fine ? 20 : 8));
    // A function rather than a value, so only the pieces that use a seed roll the dice; rolling
    // for all would shift every later random value.
    const auto seed = [&] { return int(mDice.roll() * 100000); };

    if (verb == "box")
        return pieces::box({a[0], a[1], a[2]}, a.option("top", {a[0], a[1], 0, 0}), a.material(3));
    if (verb == "pane")
        return pieces::pane({a[0], a[1]}, a.material(2));
    // A lathe outline of two points. Without "top" both have the same radius, and a top of 0
    // tapers to a point.
    if (verb == "cyl")
        return pieces::lathe({{a[0], 0}, {a.option("top", a[0]), a[1]}}, sides, a.material(2));
    if (verb == "lathe")
        return pieces::lathe(a.points(1), sides, a.material(0));
    if (verb == "ball")
        return pieces::ball(a[0], a.option("rough", 0), sides, seed(), a.material(1));
    if (verb == "prism")
        return pieces::prism(a.points(2), a[0], a.material(1));
    if (verb == "beam")
        return pieces::beam({a[2], a[3], a[4]}, {a[5], a[6], a[7]}, a[0], int(a.option("sides", 4)), a.material(1));
    if (verb == "hull")
        return pieces::hull({a[0], a[1], a[2]}, a.option("round", 3), noseOf(a, "nose"), noseOf(a, "tail"),
                            fine ? 6 : 2, a.material(3));
    if (verb == "mound")
        return pieces::mound(a[0], a[1], a.option("rough", 0), seed(), a.material(2));
    if (verb == "road")
        return decalModel(a.points(2), false, a[0] / 2, a.material(1), a);
    if (verb == "patch") {
        const float radius = a.option("round", 0);
        // The outline is drawn in by the radius that the decal carries: 10 by 6 with a round of 1
        // leaves half sizes of 4 and 2. The lower limit keeps it from turning inside out when the
        // radius exceeds half a side.
        const glm::vec2 half = glm::max(glm::vec2(a[0], a[1]) / 2.0f - radius, 0.01f);
        return decalModel({-half, {half.x, -half.y}, half, {-half.x, half.y}}, true, radius, a.material(2), a);
    }
    if (verb == "smoke")
        return Model{.triangles = {}, .decals = {}, .smoke = {glm::vec3(0)}};
    // No value tells make that the verb is unknown, which it reports as an error.
    return std::nullopt;
}

} // namespace content::kit
