/*
 * Builds a GL program from one resource that holds both shaders, compiling it once per stage with
 * different defines. Failures of either stage surface at the link, whose error carries the logs
 * gathered on the way.
 */
#include "engine/render/Program.h"

#include "engine/core/Resources.h"
#include "engine/io/TextFile.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Engine {

Program::Program(std::string_view path, std::string_view variant) {
    const auto source = Resources::Require<TextFile>(path);
    std::array<char, 2048> log{};
    std::string complaints;

    _name = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string text = fmt::format("#version 300 es\n#define {}\n#define {}\n#line 1\n{}",
                                             stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", variant, source->text);
        const char* start = text.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &start, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        complaints += log.data();
        glAttachShader(_name, shader);
        // Only marks the shader: it lives on while attached and goes with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("Cannot build {} ({}): {}{}", path, variant, complaints, log.data()));
    }
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

} // namespace Engine

namespace Engine {

int Program::Location(const char* uniform) const {
    return glGetUniformLocation(_name, uniform);
}

void Program::BindBlock(const char* block, unsigned binding) const {
    const GLuint index = glGetUniformBlockIndex(_name, block);
    if (index != GL_INVALID_INDEX)
        glUniformBlockBinding(_name, index, binding);
}

void Program::BindSampler(const char* sampler, int unit) const {
    if (const GLint location = Location(sampler); location >= 0) {
        // `glUniform1i` writes to the program in use, so this one is made current, and stays so.
        glUseProgram(_name);
        glUniform1i(location, unit);
    }
}

} // namespace Engine
