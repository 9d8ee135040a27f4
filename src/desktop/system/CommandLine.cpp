#include "desktop/system/CommandLine.h"

#include "BuildSettings.h"
#include "engine/core/ParseNumber.h"

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>
#include <malloc.h>

namespace Desktop {
namespace {

constexpr int SHORTEST_SIDE = 120;
constexpr int LONGEST_SIDE = 8192;

int ParseSide(std::string_view text) {
    const int side = Engine::ParseNumber<int>(text).value_or(0);
    if (side < SHORTEST_SIDE || side > LONGEST_SIDE)
        throw CLI::ValidationError(
            fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    return side;
}

Engine::Size ParseSize(std::string_view text) {
    const std::size_t by = text.find('x');
    return {ParseSide(text.substr(0, by)), ParseSide(by == text.npos ? "" : text.substr(by + 1))};
}

} // namespace

void AddSizeOption(CLI::App& commandLine, std::optional<Engine::Size>& size, const std::string& help) {
    const auto store = [&size](const std::string& text) { size = ParseSize(text); };
    commandLine.add_option_function<std::string>("--size", store, help)->type_name("WxH");
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run) {
    // Pictures and meshes of megabytes are made and freed as the game starts and builds an area. With a fixed
    // threshold the heap gives such space back to the system, rather than keeping it once the C library has raised
    // its own threshold after the first large block was freed.
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    const std::string name = commandLine.get_name();
    commandLine.set_version_flag("--version", fmt::format("{} {}", name, BuildSettings::VERSION));
    try {
        commandLine.parse(argc, argv);
        return run();
    } catch (const CLI::Success& answer) {
        return commandLine.exit(answer);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

} // namespace Desktop
