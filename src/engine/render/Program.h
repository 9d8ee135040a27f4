#pragma once

#include <string_view>

namespace Engine {

/// A linked pair of shaders. Needs the GL context for its whole life.
class Program {
public:
    /// Both shaders are in the resource `path`, which is compiled once with VERTEX defined and once with FRAGMENT, and
    /// both times with `variant`. Throws with the compiler's message when that fails.
    Program(std::string_view path, std::string_view variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;

    /// The location of a uniform, or -1 when the shaders do not use it.
    int Location(const char* uniform) const;
    /// Reads the uniform block of that name from a binding point; does nothing when the shaders lack it.
    void BindBlock(const char* block, unsigned binding) const;
    /// Sets a sampler uniform to a texture unit; does nothing when the shaders lack it.
    void BindSampler(const char* sampler, int unit) const;

private:
    unsigned _name = 0;
};

} // namespace Engine
