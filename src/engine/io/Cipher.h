#pragma once

#include "engine/io/Bytes.h"

#include <array>

/// AES-128 in CBC mode with PKCS#7 padding. Every failure throws.
namespace Engine::Cipher {

/// A key, a salt or an initialisation vector.
using Block = std::array<std::uint8_t, 16>;

/// From the system's secure source, so it does not follow the seed of `Random`.
Block RandomBlock();

/// PBKDF2 with HMAC-SHA1.
Block DeriveKey(std::string_view passPhrase, ByteSpan salt, int iterations);

Bytes Encipher(ByteSpan plainText, const Block& key, ByteSpan iv);
/// Only the padding is checked: most damage to the cipher text goes unnoticed here.
Bytes Decipher(ByteSpan cipherText, const Block& key, ByteSpan iv);

/// Overwrites a secret with `filler` in a way that the optimiser cannot drop.
void Overwrite(std::span<char> secret, char filler);

} // namespace Engine::Cipher
