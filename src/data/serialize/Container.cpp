/*
 * Packs an encrypted payload as salt, IV and cipher text in one run of bytes, and unpacks it
 * again.
 */
#include "data/serialize/Container.h"

#include "data/serialize/CryptoUtility.h"

namespace Vantor::Container {

using namespace Engine;

std::optional<Bytes> Pack(ByteSpan payload) {
    Cipher::Block salt;
    Cipher::Block iv;
    const std::optional<Bytes> cipherText = CryptoUtility::Encrypt(payload, salt, iv);
    if (!cipherText)
        return std::nullopt;

    Bytes container;
    // `Unpack` cuts the pieces by position, so this order must match it.
    for (const ByteSpan piece : {ByteSpan(salt), ByteSpan(iv), ByteSpan(*cipherText)})
        container.insert(container.end(), piece.begin(), piece.end());
    return container;
}

std::optional<Bytes> Unpack(ByteSpan container) {
    constexpr std::size_t BLOCK = std::tuple_size_v<Cipher::Block>;
    // Both leading blocks must be there before the span is cut below.
    if (container.size() < 2 * BLOCK)
        return std::nullopt;
    return CryptoUtility::Decrypt(container.subspan(2 * BLOCK), container.first(BLOCK),
                                  container.subspan(BLOCK, BLOCK));
}

} // namespace Vantor::Container
