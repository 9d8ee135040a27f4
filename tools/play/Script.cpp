/*
 * Runs a script by looking up the first word of each line in a table of commands. RunScript reads
 * and numbers the lines, RunLine splits one into Arguments, and the command found takes its words
 * from there in order. Words left over are an error, so a command must consume what it accepts.
 * Failures travel as exceptions up to RunScript, which adds the line and the open screens.
 */
#include "play/Script.h"

#include "content/Quality.h"
#include "engine/core/Numeric.h"
#include "engine/io/File.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "play/Arguments.h"
#include "play/Gestures.h"
#include "play/Measure.h"
#include "play/Monkey.h"
#include "play/Read.h"
#include "play/Screens.h"
#include "play/SharkTap.h"
#include "play/Sheets.h"
#include "play/Tank.h"
#include "play/WatchAd.h"

#include <fmt/format.h>

#include <map>

namespace Play {
namespace {

using Command = void (*)(Player&, Arguments&);

void MoveClock(Player& player, Arguments& arguments) {
    constexpr double LONGEST_JUMP = 1e12;
    // Clamped before the conversion, because a double beyond the range of the integer type has no
    // defined result. The fraction is dropped toward zero: -90.7 moves the clock back 90 seconds.
    const auto seconds = Engine::Truncate<std::int64_t>(std::clamp(arguments.Number(), -LONGEST_JUMP, LONGEST_JUMP));
    player.Clock().Set(player.Clock().UnixTime() + seconds);
}

void TapNamed(Player& player, Arguments& arguments) {
    const std::string name = arguments.Word();
    // The index is optional, and 0 means the topmost object of that name.
    Tap(player, name, arguments.IsEmpty() ? 0 : Engine::Truncate(arguments.Number()));
}

void DragBetween(Player& player, Arguments& arguments) {
    // Taken in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated, and two Point() calls in one call could swap start and end.
    const Engine::Vec2 from = arguments.Point();
    Drag(player, from, arguments.Point());
}

// Takes the rest of the line as one text, spaces included. It must occur within a single visible
// text, so a phrase spread over two of them does not match. It looks once and does not wait.
void Expect(Player&, Arguments& arguments) {
    const std::string expected = arguments.Rest();
    const std::vector<std::string> texts = VisibleTexts();
    if (std::ranges::none_of(texts, [&](const std::string& text) { return text.find(expected) != text.npos; }))
        throw std::runtime_error(fmt::format("The visible texts are: {}", fmt::join(texts, " | ")));
}

void SetQuality(Player&, Arguments& arguments) {
    using enum Vantor::GraphicsQualityType;
    const std::map<std::string, Vantor::GraphicsQualityType> levels = {
        {"low", Low}, {"middle", Middle}, {"high", High}};
    const auto level = levels.find(arguments.Word());
    if (level == levels.end())
        throw std::invalid_argument("The levels are low, middle and high");
    Vantor::Quality::Apply(level->second);
}

void PrintLines(Player& player, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        player.Output() << line << '\n';
}

/// "TITLE | BODY" or "BODY", each a text or the key of one.
void OpenBox(Arguments& arguments, bool hasCancel) {
    const std::string text = arguments.Text();
    // Splits at the first bar only: "Note | One | Two" gives the title "Note" and the body "One |
    // Two". The 3 skips the bar and the spaces around it.
    const std::size_t bar = text.find(" | ");
    const std::string title = bar == text.npos ? "" : text.substr(0, bar);
    const std::string body = bar == text.npos ? text : text.substr(bar + 3);
    using namespace Vantor::CanvasHelper;
    if (!(hasCancel ? OpenMessageBoxOkCancelWithKey(FindStack(), title, body, {}, {})
                    : OpenMessageBoxOkWithKey(FindStack(), title, body, {})))
        throw std::runtime_error("This scene shows no screens");
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer
// Command. What a command needs therefore has to come from the player or the arguments.
const std::map<std::string, Command> COMMANDS = {
    {"area", GoToArea},
    {"ask", [](Player&, Arguments& args) { OpenBox(args, true); }},
    {"back", [](Player& player, Arguments&) { Back(player); }},
    {"clock", MoveClock},
    {"drag", DragBetween},
    {"erase", [](Player& player, Arguments&) { Erase(player); }},
    {"expect", Expect},
    {"leave-ad", [](Player& player, Arguments&) { LeaveAd(player); }},
    {"measure", [](Player& player, Arguments& args) { player.Output() << Measure(player, args.Seconds()) << '\n'; }},
    {"monkey",
     [](Player& player, Arguments& args) { Monkey(player, Engine::Truncate(std::clamp(args.Number(), 0.0, 1e7))); }},
    {"pause", [](Player& player, Arguments&) { player.SetPaused(true); }},
    {"pinch", [](Player& player, Arguments& args) { Pinch(player, static_cast<float>(args.Number())); }},
    {"quality", SetQuality},
    {"read", [](Player& player, Arguments&) { Read(player); }},
    {"record", [](Player& player, Arguments&) { player.StartTiming(); }},
    {"recorded",
     [](Player& player, Arguments& args) {
         // The space belongs to the label, so that without one the line starts with the summary
         // itself.
         const std::string label = args.IsEmpty() ? "" : args.Rest() + " ";
         player.Output() << label << SummariseTimes(player.StopTiming()) << '\n';
     }},
    {"restart", [](Player& player, Arguments&) { player.RequestRestart(); }},
    {"resume", [](Player& player, Arguments&) { player.SetPaused(false); }},
    {"screens", [](Player& player, Arguments&) { PrintLines(player, OpenScreens()); }},
    {"sheet", DrawSheet},
    {"shot", [](Player& player, Arguments& args) { Engine::File::Write(args.Rest(), player.Shot().EncodePng()); }},
    {"stock", StockTank},
    {"tap", TapNamed},
    {"tap-shark",
     [](Player& player, Arguments& args) { TapShark(player, args.IsEmpty() ? 0 : Engine::Truncate(args.Number())); }},
    {"tell", [](Player&, Arguments& args) { OpenBox(args, false); }},
    {"texts", [](Player& player, Arguments&) { PrintLines(player, VisibleTexts()); }},
    {"touch", [](Player& player, Arguments& args) { Touch(player, args.Point()); }},
    {"type", [](Player& player, Arguments& args) { Type(player, args.Text()); }},
    {"until", [](Player& player, Arguments& args) { RunUntil(player, args.Word()); }},
    {"wait", [](Player& player, Arguments& args) { player.Wait(args.Seconds()); }},
    {"watch-ad", [](Player& player, Arguments&) { WatchAd(player); }},
};

void RunLine(Player& player, std::string_view line) {
    Arguments arguments(line);
    // Blank lines do nothing, but still count in the numbering.
    if (arguments.IsEmpty())
        return;
    const std::string name = arguments.Word();
    // Tests the first word, so both "# note" and "#note" are comments. A # after a command is an
    // ordinary argument.
    if (name.starts_with('#'))
        return;

    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end())
        throw std::invalid_argument("There is no such command");
    command->second(player, arguments);
    // Checked after the command has run, since only the command knows how many words it takes.
    // "back now" therefore goes back first and then throws.
    if (!arguments.IsEmpty())
        throw std::invalid_argument(fmt::format("\"{}\" is one argument too many", arguments.Word()));
}

} // namespace

std::optional<int> RunScript(Player& player, std::istream& script, int firstLine) {
    std::string line;
    for (int number = firstLine; std::getline(script, line); ++number) {
        // An exception ends the script. The screens are listed at that moment, while the game is
        // still in the state that caused it.
        try {
            RunLine(player, line);
            // Flushed after each line, so that a reader of the output sees results while the
            // script is still running.
            player.Output().flush();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}\n  {}\n  Open screens: [{}]", number, line, error.what(),
                                                 fmt::join(OpenScreens(), ", ")));
        }
        if (player.RestartRequested())
            return number + 1;
    }
    return std::nullopt;
}

} // namespace Play
