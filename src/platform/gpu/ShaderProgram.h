#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

/// A linked GLSL ES program. Sources without a `#version` line get "300 es" and high precision.
/// Vertex inputs are bound with `layout(location = N)`. Throws when the sources do not compile.
class ShaderProgram {
public:
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;

    /// The setters make this the current program. A uniform that the program does not use is ignored.
    void setVector(std::string_view name, double x, double y = 0, double z = 0, double w = 0); ///< A `vec4`.
    void setMatrix(std::string_view name, std::span<const float, 16> columns);                 ///< A `mat4`.
    void setSampler(std::string_view name, int unit);

private:
    int locate(std::string_view name);

    unsigned mHandle = 0;
    std::map<std::string, int, std::less<>> mLocations;
};
