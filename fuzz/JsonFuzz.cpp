// Any text where the save's JSON should be: every value is skipped or read whole, and what is read writes back as
// itself.
#include "engine/io/json/JsonError.h"
#include "engine/io/json/JsonSerializer.h"

#include <cstdint>

namespace {

template <class T>
void ReadAndWriteBack(std::string_view text) {
    std::optional<T> value;
    try {
        value = Engine::JsonSerializer::Deserialize<T>(text);
    } catch (const Engine::JsonError&) {
        return;
    }
    if (value && Engine::JsonSerializer::Deserialize<T>(Engine::JsonSerializer::Serialize(*value)) != value)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Engine::JsonReader reader(text);
        reader.SkipValue();
        reader.ReadEnd();
    } catch (const Engine::JsonError&) {
    }
    ReadAndWriteBack<int>(text);
    ReadAndWriteBack<std::int64_t>(text);
    ReadAndWriteBack<std::string>(text);
    return 0;
}
