/*
 * Bakes text tables into JSON master files: one for areas, one for sharks and one for each
 * language. All the sources are read before anything is written, so a row that is turned away
 * leaves the output folder untouched. Standard exceptions end up in `main`, as a message and exit
 * code 1.
 */
#include "bake/Strings.h"
#include "bake/Tables.h"
#include "data/master/MasterDataLoader.h"
#include "data/serialize/JsonResolver.h"
#include "engine/io/File.h"
#include "engine/io/json/JsonSerializer.h"

#include <fmt/core.h>

#include <set>

namespace {

using namespace Vantor;
using MasterDataLoader::MasterFileName;
using std::filesystem::path;

Bake::Source ReadFile(const path& file) {
    return Bake::ToSource(file.string(), Engine::AsText(Engine::File::Read(file)));
}

Bake::Source ReadFolder(const path& folder) {
    Bake::Source source;
    // The set sorts the paths, because a directory iterator gives them in no specified order. The
    // lines are then joined in the same order on each run.
    for (const path& file : std::set<path>(std::filesystem::directory_iterator(folder), {}))
        if (file.extension() == ".txt")
            std::ranges::move(ReadFile(file), std::back_inserter(source));
    return source;
}

void Write(const auto& master, const path& file) {
    // A false result becomes an exception, so the bake stops at the first file it cannot write.
    // Files written before it stay.
    if (!MasterDataLoader::Save(Engine::AsBytes(Engine::JsonSerializer::Serialize(master)), file))
        throw std::runtime_error("Cannot write " + file.string());
}

void BakeTables(const path& from, const path& to, const std::vector<std::string>& languages) {
    const AreaMaster areas = Bake::ReadAreas(ReadFile(from / "areas.txt"));
    const SharkMaster sharks = Bake::ReadSharks(ReadFile(from / "sharks.txt"));
    const auto strings = Bake::ReadStrings(ReadFolder(from / "strings"), languages);

    Serialize::JsonResolver::InitializeResolverIfNeeded();
    std::filesystem::create_directories(to);
    Write(areas, to / MasterFileName<AreaMaster>());
    Write(sharks, to / MasterFileName<SharkMaster>());
    for (const auto& [language, table] : strings)
        Write(table, to / MasterFileName<StringMaster>(language));
}

} // namespace

int main(int argc, char** argv) {
    // The program's name, two folders and at least one language make 4. Code 2 sets wrong usage
    // apart from a failed bake.
    if (argc < 4) {
        fmt::print(stderr, "usage: korrino-bake SOURCE_FOLDER OUTPUT_FOLDER LANGUAGE...\n");
        return 2;
    }
    try {
        BakeTables(argv[1], argv[2], std::vector<std::string>(argv + 3, argv + argc));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "korrino-bake: {}\n", error.what());
        return 1;
    }
}
