#pragma once

#include "engine/io/Bytes.h"

#include <array>

namespace Engine {

using Md5Digest = std::array<std::uint8_t, 16>;

/// For noticing changes, not for security.
Md5Digest Md5(ByteSpan data);

} // namespace Engine
