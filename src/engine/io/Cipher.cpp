/*
 * Enciphers, deciphers, derives keys and draws random blocks through OpenSSL. Both cipher
 * directions share `Run`, which makes a fresh context for each call, so nothing carries over from
 * one call to the next. Failure statuses go through `Require`, which turns them into exceptions.
 */
#include "engine/io/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace Engine::Cipher {
namespace {

constexpr int BLOCK_SIZE = std::tuple_size_v<Block>;

enum Direction { DECIPHER = 0, ENCIPHER = 1 };

void Require(bool succeeded, const char* failure) {
    if (succeeded)
        return;
    ERR_clear_error(); // The queue is shared with every other user of the library on this thread.
    throw std::runtime_error(failure);
}

int LengthOf(ByteSpan bytes) {
    // Leaves room for one more block, because the library counts in int and `Run` adds
    // `BLOCK_SIZE` to this result.
    Require(bytes.size() <= std::numeric_limits<int>::max() - BLOCK_SIZE, "Too much data for the cipher");
    return static_cast<int>(bytes.size());
}

Bytes Run(Direction direction, ByteSpan input, const Block& key, ByteSpan iv) {
    // The library gets a bare pointer and reads 16 bytes from it, whatever the span's size.
    Require(iv.size() == BLOCK_SIZE, "An initialisation vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), direction),
            "AES is not available");

    // Padding adds 1 to 16 bytes: 15 bytes of plain text become 16, but 16 become 32.
    Bytes output(LengthOf(input) + BLOCK_SIZE);
    int body = 0;
    int tail = 0;
    // A cipher text that is not a multiple of 16 bytes long fails in the final step, as bad
    // padding does.
    Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), LengthOf(input)) &&
                EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
            "The cipher text is damaged");
    output.resize(body + tail);
    return output;
}

} // namespace

Block RandomBlock() {
    Block block;
    Require(RAND_bytes(block.data(), BLOCK_SIZE) == 1, "There is no secure random source");
    return block;
}

Block DeriveKey(std::string_view passPhrase, ByteSpan salt, int iterations) {
    Block key;
    Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), LengthOf(AsBytes(passPhrase)), salt.data(), LengthOf(salt),
                                   iterations, BLOCK_SIZE, key.data()) == 1,
            "Cannot derive a key");
    return key;
}

Bytes Encipher(ByteSpan plainText, const Block& key, ByteSpan iv) {
    return Run(ENCIPHER, plainText, key, iv);
}

Bytes Decipher(ByteSpan cipherText, const Block& key, ByteSpan iv) {
    return Run(DECIPHER, cipherText, key, iv);
}

void Overwrite(std::span<char> secret, char filler) {
    for (volatile char& c : secret)
        c = filler;
}

} // namespace Engine::Cipher
