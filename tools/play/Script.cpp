#include "play/Script.h"

#include "engine/core/Numeric.h"
#include "engine/io/File.h"
#include "play/Arguments.h"
#include "play/Measure.h"

#include <fmt/core.h>

#include <map>

namespace Play {
namespace {

using Command = void (*)(Player&, Arguments&);

void MoveClock(Player& player, Arguments& arguments) {
    constexpr double LONGEST_JUMP = 1e12;
    const auto seconds = Engine::Truncate<std::int64_t>(std::clamp(arguments.Number(), -LONGEST_JUMP, LONGEST_JUMP));
    player.Clock().Set(player.Clock().UnixTime() + seconds);
}

const std::map<std::string, Command> COMMANDS = {
    {"clock", MoveClock},
    {"measure", [](Player& player, Arguments& args) { player.Output() << Measure(player, args.Seconds()) << '\n'; }},
    {"pause", [](Player& player, Arguments&) { player.SetPaused(true); }},
    {"resume", [](Player& player, Arguments&) { player.SetPaused(false); }},
    {"shot", [](Player& player, Arguments& args) { Engine::File::Write(args.Rest(), player.Shot().EncodePng()); }},
    {"wait", [](Player& player, Arguments& args) { player.Wait(args.Seconds()); }},
};

void RunLine(Player& player, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty())
        return;
    const std::string name = arguments.Word();
    if (name.starts_with('#'))
        return;

    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end())
        throw std::invalid_argument("There is no such command");
    command->second(player, arguments);
    if (!arguments.IsEmpty())
        throw std::invalid_argument(fmt::format("\"{}\" is one argument too many", arguments.Word()));
}

} // namespace

void RunScript(Player& player, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(player, line);
            player.Output().flush();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}\n  {}", number, line, error.what()));
        }
    }
}

} // namespace Play
