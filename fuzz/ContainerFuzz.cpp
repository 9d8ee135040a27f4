// Any file in the save's place: its container, and the gzip member inside it once deciphered.
#include "data/serialize/Container.h"
#include "data/serialize/CryptoUtility.h"
#include "engine/io/Gzip.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::ByteSpan bytes(data, size);
    if (size > 0 && data[0] % 2 == 0) {
        (void)Vantor::Container::Unpack(bytes.subspan(1));
        return 0;
    }
    // Random cipher text almost never has sound padding, so the member that follows it is fed in directly.
    try {
        const Engine::Bytes payload =
            Engine::Gzip::Decompress(bytes.subspan(size > 0 ? 1 : 0), Vantor::CryptoUtility::MAX_DATA_SIZE);
        if (payload.size() > Vantor::CryptoUtility::MAX_DATA_SIZE)
            __builtin_trap();
    } catch (const std::exception&) {
    }
    return 0;
}
