/*
 * Computes MD5 digests; the text form pads each byte to two digits, so 10 becomes "0A" and the
 * length stays fixed.
 */
#include "framework/core/HashUtility.h"

#include <fmt/format.h>

namespace Vantor::HashUtility {

Engine::Md5Digest ComputeMd5(Engine::ByteSpan data) {
    return Engine::Md5(data);
}

std::string ComputeMd5(std::string_view source) {
    return fmt::format("{:02X}", fmt::join(ComputeMd5(Engine::AsBytes(source)), ""));
}

} // namespace Vantor::HashUtility
