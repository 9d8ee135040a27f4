/*
 * Turns a short JSON description into a save file. WritePreparedSave has ReadDescription build a
 * UserData, then serializes it to JSON, packs that into a container and writes it out. One
 * JsonReader is handed down through the nested readers, and each takes the value at its current
 * position. Keys left out keep the defaults set before the object is read, and relative times are
 * measured from the same now. The lookups rely on the reader's Fail not returning.
 */
#include "play/PreparedSave.h"

#include "data/serialize/Container.h"
#include "data/serialize/JsonResolver.h"
#include "data/user/UserData.h"
#include "engine/io/File.h"
#include "engine/io/json/JsonReader.h"
#include "engine/io/json/JsonSerializer.h"
#include "engine/services/Application.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace Play {
namespace {

using namespace Vantor;
using Engine::JsonReader;

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;

/// "now", or a sign and amounts with units: "-3d", "+2h30m".
UnixTime ReadTime(JsonReader& reader, UnixTime now) {
    // A plain number is an absolute time and ignores now.
    if (!reader.IsStringNext())
        return reader.Read<UnixTime>();
    const std::string text = reader.Read<std::string>();
    if (text == "now")
        return now;
    const auto fail = [&] {
        reader.Fail(fmt::format("\"{}\" is neither \"now\" nor such as \"-3d\" or \"+2h30m\"", text));
    };
    // The shortest valid text has a sign, one digit and one unit, such as "+5s".
    if (text.size() < 3 || (text[0] != '-' && text[0] != '+'))
        fail();
    std::int64_t seconds = 0;
    // -1 means that no digit has come since the last unit. That tells the stray m in "+1hm", an
    // error, from the valid "+1h0m".
    std::int64_t amount = -1;
    for (const char c : std::string_view(text).substr(1)) {
        if (c >= '0' && c <= '9') {
            // max turns the -1 into 0 before the first digit: for "30" the amount goes from -1 to
            // 3 to 30.
            amount = std::max<std::int64_t>(amount, 0) * 10 + (c - '0');
            // Checked after each digit, so the amount is stopped long before it could overflow 64
            // bits.
            if (amount > 1'000'000'000)
                fail();
            continue;
        }
        const std::map<char, std::int64_t> units = {{'d', DAY}, {'h', HOUR}, {'m', MINUTE}, {'s', 1}};
        const auto unit = units.find(c);
        if (unit == units.end() || amount < 0)
            fail();
        // Units may come in any order and repeat, as their amounts add up: "+2h30m" gives 2 * 3600
        // + 30 * 60 = 9000 seconds.
        seconds += amount * unit->second;
        amount = -1;
    }
    // Digits without a unit after them, as in "+2h30", are an error and not taken as seconds.
    if (amount >= 0)
        fail();
    return text[0] == '-' ? now - seconds : now + seconds;
}

// Takes a species as a name or a number. Numbers go through as they stand; names must match
// exactly, so "Tiger" fails.
int ReadSpecies(JsonReader& reader) {
    if (!reader.IsStringNext())
        return reader.Read<int>();
    const std::map<std::string, SharkType> species = {
        {"blue", SharkType::BlueShark}, {"hammerhead", SharkType::HammerHeadShark}, {"tiger", SharkType::TigerShark},
        {"saw", SharkType::SawShark},   {"white", SharkType::GreatWhiteShark},      {"whale", SharkType::WhaleShark},
        {"bull", SharkType::BullShark}, {"megalodon", SharkType::Megalodon}};
    const std::string name = reader.Read<std::string>();
    const auto found = species.find(name);
    if (found == species.end())
        reader.Fail(fmt::format("There is no species \"{}\"", name));
    return static_cast<int>(found->second);
}

int ReadTutorial(JsonReader& reader) {
    if (!reader.IsStringNext())
        return reader.Read<int>();
    const std::string flag = reader.Read<std::string>();
    if (flag != "end")
        reader.Fail("The tutorial is \"end\" or a number");
    return UserTutorialData::End;
}

int ReadLanguage(JsonReader& reader) {
    if (!reader.IsStringNext())
        return reader.Read<int>();
    const std::map<std::string, LanguageType> languages = {{"en", LanguageType::English},
                                                           {"ja", LanguageType::Japanese}};
    const std::string code = reader.Read<std::string>();
    const auto found = languages.find(code);
    if (found == languages.end())
        reader.Fail("The language is \"en\", \"ja\" or a number");
    return static_cast<int>(found->second);
}

// The last branch of the object readers, so that a misspelt key stops the run instead of quietly
// leaving a default in place.
[[noreturn]] void Unknown(JsonReader& reader, std::string_view key) {
    reader.Fail(fmt::format("There is no key \"{}\" here", key));
}

// An empty object is accepted and gives species 0, born now, with an empty name.
std::shared_ptr<UserSharkData> ReadShark(JsonReader& reader, UnixTime now) {
    int species = 0;
    UnixTime bornAt = now;
    std::string name;
    reader.ReadObject([&](std::string_view key) {
        if (key == "species")
            species = ReadSpecies(reader);
        else if (key == "bornAt")
            bornAt = ReadTime(reader, now);
        else if (key == "name")
            name = reader.Read<std::string>();
        else
            Unknown(reader, key);
    });
    return std::make_shared<UserSharkData>(species, bornAt, name);
}

// Sharks keep the order in which they are listed. Left out, planktonUntil is 0, a time long past,
// while refilledAt is now.
std::shared_ptr<UserAreaData> ReadArea(JsonReader& reader, UnixTime now) {
    UnixTime refilledAt = now;
    UnixTime planktonUntil = 0;
    UserAreaData::SharkList sharks;
    reader.ReadObject([&](std::string_view key) {
        if (key == "refilledAt")
            refilledAt = ReadTime(reader, now);
        else if (key == "planktonUntil")
            planktonUntil = ReadTime(reader, now);
        else if (key == "sharks")
            reader.ReadArray([&] { sharks.push_back(ReadShark(reader, now)); });
        else
            Unknown(reader, key);
    });
    return std::make_shared<UserAreaData>(refilledAt, planktonUntil, std::move(sharks));
}

UserSettingData ReadSettings(JsonReader& reader) {
    // These defaults stand in for keys missing from a settings object. Without such an object
    // ReadDescription keeps a default-constructed UserSettingData instead.
    int se = 100, bgm = 100, language = 0, quality = 0, track = 0, noBite = 0;
    reader.ReadObject([&](std::string_view key) {
        if (key == "se")
            se = reader.Read<int>();
        else if (key == "bgm")
            bgm = reader.Read<int>();
        else if (key == "language")
            language = ReadLanguage(reader);
        else if (key == "quality")
            quality = reader.Read<int>();
        else if (key == "track")
            track = reader.Read<int>();
        else if (key == "noBite")
            noBite = reader.Read<int>();
        else
            Unknown(reader, key);
    });
    // Passed on by position, so the order must match what UserSettingData expects.
    return {se, bgm, language, quality, track, noBite};
}

UserData ReadDescription(std::string_view description, UnixTime now) {
    JsonReader reader(description);
    // Unless the description names a version, the save carries that of the running application.
    std::string version = Engine::Application::Current().Settings().version;
    int tutorial = UserTutorialData::End;
    UserSettingData settings;
    int points = 0;
    UnixTime playStart = now, lastLogin = now, pointRewardAt = now, videoAt = 0;
    int playDays = 0;
    UserData::AreaList areas;
    int area = 0;
    reader.ReadObject([&](std::string_view key) {
        if (key == "version")
            version = reader.Read<std::string>();
        else if (key == "tutorial")
            tutorial = ReadTutorial(reader);
        else if (key == "settings")
            settings = ReadSettings(reader);
        else if (key == "points")
            points = reader.Read<int>();
        else if (key == "playStart")
            playStart = ReadTime(reader, now);
        else if (key == "playDays")
            playDays = reader.Read<int>();
        else if (key == "lastLogin")
            lastLogin = ReadTime(reader, now);
        else if (key == "pointRewardAt")
            pointRewardAt = ReadTime(reader, now);
        else if (key == "videoAt")
            videoAt = ReadTime(reader, now);
        else if (key == "areas")
            reader.ReadArray([&] { areas.push_back(ReadArea(reader, now)); });
        else if (key == "area")
            area = reader.Read<int>();
        else
            Unknown(reader, key);
    });
    reader.ReadEnd();
    // The save gets at least one area, so that the default area index 0 refers to something. An
    // empty list counts as a missing one.
    if (areas.empty())
        areas.push_back(std::make_shared<UserAreaData>(now, 0, UserAreaData::SharkList{}));
    // points is used twice, the second time cut off at zero: 500 gives 500 and 500, while -20
    // gives -20 and 0.
    return {std::move(version),
            UserTutorialData(tutorial),
            settings,
            UserCurrencyData(Engine::Observable(points), std::max(points, 0), 0),
            UserPlayData(playStart, playDays, lastLogin, pointRewardAt, 0, 0, 0, "prepared-save"),
            UserVideoRewardData(videoAt),
            std::move(areas),
            area};
}

} // namespace

void WritePreparedSave(std::string_view description, UnixTime now) {
    // Read in full first, so that a mistake in the description throws before any file is touched.
    const UserData data = ReadDescription(description, now);
    Serialize::JsonResolver::InitializeResolverIfNeeded();
    const std::string json = Engine::JsonSerializer::Serialize(data);
    const std::optional<Engine::Bytes> container = Container::Pack(Engine::AsBytes(json));
    if (!container)
        throw std::runtime_error("The save could not be packed");
    const std::filesystem::path path = UserData::SavePath();
    // A backup of an earlier save would not match the new one. Without a backup this does nothing.
    std::filesystem::remove(UserData::BackupSavePath(path));
    Engine::File::Write(path, *container);
}

} // namespace Play
