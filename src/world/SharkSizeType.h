#pragma once

#include <cstdint>

namespace Vantor {

/// Decides which sharks block others: a shark is in the way of those of its own class and of smaller ones.
enum class SharkSizeType : std::int32_t { Small = 1, Medium = 2, Large = 3 };

} // namespace Vantor
