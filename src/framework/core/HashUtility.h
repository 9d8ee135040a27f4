/*
 * Offers MD5 as a raw digest of bytes or as printable text.
 */
#pragma once

#include "engine/io/Digest.h"

#include <string>
#include <string_view>

namespace Vantor::HashUtility {

Engine::Md5Digest ComputeMd5(Engine::ByteSpan data);
/// 32 upper-case hexadecimal digits.
std::string ComputeMd5(std::string_view source);

} // namespace Vantor::HashUtility
