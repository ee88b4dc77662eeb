#pragma once

#include "content/kit/Library.h"

#include <optional>

namespace content::kit {

/// The arguments of a statement, evaluated for one copy of what it places.
class Arguments {
public:
    Arguments(const Statement& statement, const Scope& scope, Dice& dice);

    const std::vector<double>& positional() const { return mPositional; }
    /// The value at a position; throws when the statement gives too few.
    float operator[](size_t position) const;
    Material material(size_t position) const;
    /// The values from a position on, in pairs.
    std::vector<glm::vec2> points(size_t first) const;
    /// The values of `key=`; empty when it is not given.
    const std::vector<double>& named(std::string_view key) const;
    /// Up to four values of `key=`, with the defaults for those left out.
    glm::vec4 option(std::string_view key, glm::vec4 defaults) const;
    float option(std::string_view key, float fallback) const;

private:
    double require(size_t position) const;

    std::vector<double> mPositional;
    std::map<std::string_view, std::vector<double>> mNamed;
};

/// Carries out the statements of one assembly of a library.
class Assembler {
public:
    static constexpr int MIRROR_X = 1;
    static constexpr int MIRROR_Y = 2;

    Assembler(const Library& library, const Variables& variables, Detail detail);

    Model build(std::string_view name);

private:
    Model runBlock(const std::vector<Statement>& block, const Scope& outer);
    void run(const Statement& statement, Scope& scope, Model& target);
    void repeat(const Statement& statement, Scope& scope, int axis, glm::vec3 offset, Model& target);
    void placeCopy(const Statement& statement, const Scope& scope, glm::vec3 offset, Model& target);
    Model make(const Statement& statement, const Arguments& arguments, const Scope& scope);
    Model call(const Statement& assembly, const Statement& caller, const Arguments& arguments);
    std::optional<Model> makePiece(std::string_view verb, const Arguments& arguments);

    const Library& mLibrary;
    Scope mGlobals;
    Detail mDetail;
    Dice mDice;
};

} // namespace content::kit
