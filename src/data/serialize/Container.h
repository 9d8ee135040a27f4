#pragma once

#include "engine/io/Bytes.h"

#include <optional>

/// The layout of the save and of each table file: 16 bytes of salt, 16 of initialisation vector, then the cipher text
/// of `CryptoUtility`. Any failure gives none.
namespace Vantor::Container {

std::optional<Engine::Bytes> Pack(Engine::ByteSpan payload);
std::optional<Engine::Bytes> Unpack(Engine::ByteSpan container);

} // namespace Vantor::Container
