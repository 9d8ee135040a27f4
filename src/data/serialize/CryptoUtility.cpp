/*
 * Gzips data and enciphers it under a key derived from the pass phrase and a salt, and undoes both
 * steps in reverse. Encrypt hands its fresh salt and vector back through its parameters, and
 * Decrypt needs that same pair to rebuild the key.
 */
#include "data/serialize/CryptoUtility.h"

#include "BuildSettings.h"
#include "engine/io/Gzip.h"

namespace Vantor {

using namespace Engine;

static_assert(std::tuple_size_v<Cipher::Block> == CryptoUtility::PASS_SIZE);
static_assert(std::string_view(BuildSettings::PASS_PHRASE).size() == CryptoUtility::PASS_SIZE);

std::optional<Bytes> CryptoUtility::Encrypt(ByteSpan data, Cipher::Block& salt, Cipher::Block& iv) {
    salt = iv = {};
    if (data.size() > MAX_DATA_SIZE)
        return std::nullopt;
    try {
        const Cipher::Block newSalt = Cipher::RandomBlock();
        const Cipher::Block newIv = Cipher::RandomBlock();
        Bytes cipherText = Cipher::Encipher(Gzip::Compress(data), DeriveKey(newSalt), newIv);
        // Assigned only once enciphering has succeeded, so a throw leaves the zeros set at the
        // top.
        salt = newSalt;
        iv = newIv;
        return cipherText;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Bytes> CryptoUtility::Decrypt(ByteSpan bytes, ByteSpan salt, ByteSpan iv) {
    try {
        return Gzip::Decompress(Cipher::Decipher(bytes, DeriveKey(salt), iv), MAX_DATA_SIZE);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Cipher::Block CryptoUtility::DeriveKey(ByteSpan salt) {
    struct Builder {
        // Runs whether the derivation returns or throws, so the assembled phrase is overwritten on
        // both paths.
        ~Builder() { ClearStringBuilder(text); }
        std::string text;
    } builder;
    return Cipher::DeriveKey(CreateFixedText(builder.text), salt, ITERATION);
}

std::string_view CryptoUtility::CreateFixedText(std::string& builder) {
    builder.clear();
    builder.reserve(PASS_SIZE); // Growing would leave a copy behind.
    for (const char c : std::string_view(BuildSettings::PASS_PHRASE))
        builder += c;
    return builder;
}

void CryptoUtility::ClearStringBuilder(std::string& builder) {
    // Comes before the clear, which resets the length but need not erase the characters.
    Cipher::Overwrite(builder, '0');
    builder.clear();
}

} // namespace Vantor
