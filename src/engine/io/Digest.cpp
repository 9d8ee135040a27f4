/*
 * Hashes the whole span in one call, so there is no context to keep or free.
 */
#include "engine/io/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine {

Md5Digest Md5(ByteSpan data) {
    Md5Digest digest;
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    return digest;
}

} // namespace Engine
