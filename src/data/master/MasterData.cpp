/*
 * Loads each table on first use and keeps it in one static instance until `Reset`. A getter passes
 * its optional field to a helper, which fills it when empty by reading, unpacking and
 * deserializing a file. The text table tries the current language first, then English. When no
 * file will do, the loader tells the game to quit and throws.
 */
#include "data/master/MasterData.h"

#include "data/master/MasterDataLoader.h"
#include "data/serialize/JsonResolver.h"
#include "engine/io/json/JsonSerializer.h"
#include "engine/services/Application.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

using MasterDataLoader::MasterFileName;

/// Reads the first of the files that can be loaded.
template <class Master>
Master LoadMaster(std::initializer_list<std::string> fileNames) {
    Serialize::JsonResolver::InitializeResolverIfNeeded();
    // Declared outside the try block so that the message below can name the last file tried.
    std::string path;
    std::string problem = "It is missing or damaged";
    try {
        for (const std::string& fileName : fileNames) {
            path = fmt::format("{}/{}", ResourcePath::MASTER_DATA, fileName);
            if (const auto json = MasterDataLoader::Load(path))
                if (auto master = Engine::JsonSerializer::Deserialize<Master>(Engine::AsText(*json)))
                    return std::move(*master);
        }
    } catch (const Engine::JsonError& error) {
        problem = error.what();
    }
    Engine::Application::Current().QuitWithFailure();
    throw std::runtime_error(fmt::format("The game cannot run without the resource \"{}\". {}", path, problem));
}

template <class Master>
const Master& GetOrLoadMaster(std::optional<Master>& field) {
    // The field is assigned only once loading has succeeded, so after a throw it is still empty
    // and the next call tries again.
    if (!field)
        field = LoadMaster<Master>({MasterFileName<Master>()});
    return *field;
}

template <class Master>
const Master& GetOrLoadLocalizedMaster(std::optional<Master>& field) {
    if (!field) {
        const std::string_view code = Language::ToLanguageCode(LanguageProvider::CurrentLanguage());
        field =
            LoadMaster<Master>({MasterFileName<Master>(code), MasterFileName<Master>(Language::LanguageCode::ENGLISH)});
    }
    return *field;
}

} // namespace

MasterData MasterData::_instance;

const AreaMaster& MasterData::AreaMaster() {
    return GetOrLoadMaster(_instance._area);
}

const SharkMaster& MasterData::SharkMaster() {
    return GetOrLoadMaster(_instance._shark);
}

const StringMaster& MasterData::StringMaster() {
    return GetOrLoadLocalizedMaster(_instance._string);
}

void MasterData::Reset() {
    // Empties all the fields, so the next call of each getter reads its file again.
    _instance = {};
}

} // namespace Vantor
