#pragma once

#include "content/kit/Expression.h"
#include "content/kit/Model.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content::kit {

/// One line of a description with the lines indented under it.
struct Statement {
    /// A word after the first: `key=values`, or values alone.
    struct Argument {
        std::string key;
        std::vector<Expression> values;
    };

    std::string verb;
    std::vector<Argument> arguments;
    std::vector<Statement> body;
    std::string where; ///< File and line, for error messages.

    const Argument* find(std::string_view key) const;
};

/// Whether a model is built for a picture, or with as few triangles as will do for the running game.
enum class Detail { FINE, COARSE };

/// The assemblies and constants of a set of model descriptions. `docs/models.md` explains the format.
class Library {
public:
    Library();

    /// Reads one description. Throws, naming file and line, when it is malformed.
    void add(std::string_view fileName, std::string_view text);

    /// The `def` statement of an assembly, whose arguments are its parameters; null when there is none.
    const Statement* find(std::string_view name) const;
    /// The names of the assemblies that begin with the prefix, in order.
    std::vector<std::string> names(std::string_view prefix) const;
    const Scope& constants() const { return mConstants; }

    /// Puts an assembly together. `variables` are visible to it and to everything it uses; the same ones give the same
    /// model, and `seed` among them varies its random choices.
    Model build(std::string_view name, const Variables& variables = {}, Detail detail = Detail::FINE) const;

private:
    std::map<std::string, Statement, std::less<>> mAssemblies;
    Scope mConstants;
};

} // namespace content::kit
