/*
 * Answers questions about folders, locale and settings from environment variables, the user's
 * folder list and the program's own location. Nothing is cached: each call looks again. Variable
 * is the one reader of the environment, so an empty variable counts as unset throughout.
 */
#include "desktop/system/Environment.h"

#include "BuildSettings.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Desktop::Environment {
namespace {

using std::filesystem::path;

path Home() {
    if (const auto home = Variable("HOME"))
        return *home;
    throw std::runtime_error("HOME is not set");
}

path XdgFolder(const char* variable, const char* belowHome) {
    const path folder = Variable(variable).value_or("");
    // An unset variable gives an empty path, which is not absolute, so it falls back below the
    // home folder just as a relative one does.
    return folder.is_absolute() ? folder : Home() / belowHome;
}

} // namespace

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

std::string Locale() {
    // The first one set wins. LANGUAGE may hold a list in order of preference: "ja:en" gives "ja".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const auto locale = Variable(name))
            return locale->substr(0, locale->find(':'));
    return "C";
}

path DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share") / "korrino";
}

path PicturesFolder() {
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view HOME = "$HOME/";

    std::ifstream userFolders(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(KEY))
            continue;
        // The text between the quotes. Without a closing quote, rfind finds the opening one, and
        // the length wraps to npos, which takes the rest of the line.
        const std::string folder = line.substr(KEY.size(), line.rfind('"') - KEY.size());
        // "$HOME/Photos" becomes "Photos" below the home folder, while an absolute path replaces
        // the home folder when joined to it.
        return Home() / (folder.starts_with(HOME) ? folder.substr(HOME.size()) : folder);
    }
    return Home() / "Pictures";
}

path ResourceFolder() {
    // The build leaves them beside the program; an install puts them with the system's data.
    const path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const path beside = program / "resources";
    return std::filesystem::is_directory(beside) ? beside
                                                 : (program / BuildSettings::INSTALLED_RESOURCES).lexically_normal();
}

Engine::AppSettings Settings() {
    using namespace BuildSettings;
    return {
        .version = VERSION,
        .packageId = PACKAGE_ID,
        .supportUrl = Variable("KORRINO_SUPPORT_URL").value_or(SUPPORT_URL),
        .developerUrl = Variable("KORRINO_DEVELOPER_URL").value_or(DEVELOPER_URL),
        .remoteConfigUrl = Variable("KORRINO_REMOTE_CONFIG_URL").value_or(REMOTE_CONFIG_URL),
        .adKey = AD_KEY,
        .adBannerId = AD_BANNER_ID,
        .adInterstitialId = AD_INTERSTITIAL_ID,
        .adVideoId = AD_VIDEO_ID,
    };
}

} // namespace Desktop::Environment
