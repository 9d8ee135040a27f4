#pragma once

#include <stdexcept>

namespace Engine {

/// A text that cannot be read, or a value that cannot be written.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace Engine
