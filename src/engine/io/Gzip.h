#pragma once

#include "engine/io/Bytes.h"

namespace Engine::Gzip {

Bytes Compress(ByteSpan content);

/// Throws unless `member` is exactly one whole, undamaged gzip member of at most `sizeLimit` bytes of content.
Bytes Decompress(ByteSpan member, std::size_t sizeLimit);

} // namespace Engine::Gzip
