/*
 * Compiles and links a vertex and a fragment shader, and sets the program's uniforms by name.
 * Compile results are not tested one by one: a shader that failed makes the link fail, and the
 * constructor then throws with both compile logs and the link log. The setters go through
 * `locate`, which makes the program current and remembers each location it has looked up.
 */
#include "platform/gpu/ShaderProgram.h"

#include "platform/gpu/GpuContext.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace {

// Longer logs are cut to this size, including the closing zero.
constexpr int SHADER_LOG_SIZE = 1024;

/// Returns the compiler's complaints.
std::string attachShader(GLuint program, GLenum stage, std::string_view source) {
    // Lower precisions are slower on a software renderer, which converts to half floats and back.
    std::string text = source.starts_with("#version") ? "" : "#version 300 es\nprecision highp float;\n";
    // GLSL ES wants `#version` ahead of all else, so the header goes in front. A source with its
    // own version line is passed unchanged and must set its own precision.
    text += source;
    const char* const start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    char log[SHADER_LOG_SIZE] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This marks the shader for deletion; GL keeps it while it is attached and frees it with the
    // program.
    glDeleteShader(shader);
    return log;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    if (!GpuContext::exists())
        throw std::logic_error("a shader program needs a GPU context");
    mHandle = glCreateProgram();
    std::string complaints = attachShader(mHandle, GL_VERTEX_SHADER, vertexSource);
    complaints += attachShader(mHandle, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(mHandle);

    GLint linked = GL_FALSE;
    glGetProgramiv(mHandle, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[SHADER_LOG_SIZE] = {};
        glGetProgramInfoLog(mHandle, sizeof log, nullptr, log);
        // The destructor does not run when the constructor throws, so the program is deleted here.
        glDeleteProgram(mHandle);
        throw std::runtime_error("a shader program does not compile: " + complaints + log);
    }
}

ShaderProgram::~ShaderProgram() {
    if (!GpuContext::exists())
        return;
    GpuContext::current().forgetProgram(mHandle);
    glDeleteProgram(mHandle);
}

void ShaderProgram::use() const {
    GpuContext::current().useProgram(mHandle);
}

int ShaderProgram::locate(std::string_view name) {
    // Needed even when the location is already known, because `glUniform*` writes to the current
    // program.
    use();
    auto found = mLocations.find(name);
    if (found == mLocations.end()) {
        // GL needs a closing zero, which a string view does not promise. Names found in the map
        // skip this copy. An unknown name is stored as -1, which the `glUniform*` calls ignore.
        const std::string key(name);
        found = mLocations.emplace(key, glGetUniformLocation(mHandle, key.c_str())).first;
    }
    return found->second;
}

void ShaderProgram::setVector(std::string_view name, double x, double y, double z, double w) {
    glUniform4f(locate(name), float(x), float(y), float(z), float(w));
}

void ShaderProgram::setMatrix(std::string_view name, std::span<const float, 16> columns) {
    // `GL_FALSE` means no transposing: the first four floats are the first column.
    glUniformMatrix4fv(locate(name), 1, GL_FALSE, columns.data());
}

void ShaderProgram::setSampler(std::string_view name, int unit) {
    // Takes the plain unit number, such as 0, and not `GL_TEXTURE0`.
    glUniform1i(locate(name), unit);
}
