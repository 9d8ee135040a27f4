#pragma once

#include "engine/io/Cipher.h"

#include <optional>
#include <string>

namespace Vantor {

/// Compresses and enciphers data under the build's pass phrase. Any failure gives none; nothing throws.
class CryptoUtility {
public:
    /// The bytes of a salt, and the characters of the pass phrase.
    static constexpr int PASS_SIZE = 16;
    static constexpr int ITERATION = 11;
    /// The most plain bytes, either way. A small file can claim to hold gigabytes.
    static constexpr std::size_t MAX_DATA_SIZE = 16 << 20;

    /// Draws a new salt and initialisation vector; both are zeros after a failure.
    static std::optional<Engine::Bytes> Encrypt(Engine::ByteSpan data, Engine::Cipher::Block& salt,
                                                Engine::Cipher::Block& iv);
    static std::optional<Engine::Bytes> Decrypt(Engine::ByteSpan bytes, Engine::ByteSpan salt, Engine::ByteSpan iv);

private:
    static Engine::Cipher::Block DeriveKey(Engine::ByteSpan salt);
    static std::string_view CreateFixedText(std::string& builder);
    static void ClearStringBuilder(std::string& builder);
};

} // namespace Vantor
