/*
 * Answers native calls by name. OpenClass finds a class's method table and returns a handle to it;
 * the handle's CallStatic then picks a method by name and number of arguments and runs it. The
 * tables are filled once, in the constructor, and what the methods open goes through the current
 * Application.
 */
#include "desktop/services/DesktopPlugin.h"

#include "engine/io/File.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"

#include <fmt/chrono.h>

#include <cctype>
#include <stdexcept>

namespace Desktop {
namespace {

using Engine::Application;
using std::filesystem::path;

/// The game deletes its file when the dialog closes, so the player gets a copy, under a name that no picture has yet.
void ShareImage(const path& image, const path& folder) {
    const Engine::Bytes content = Engine::File::Read(image);
    const std::string name =
        fmt::format("Korrino {:%Y-%m-%d %H.%M.%S}", fmt::localtime(Engine::Clock::Current().UnixTime()));
    const std::string extension = image.extension();

    path copy = folder / (name + extension);
    // The name is only exact to the second, so two pictures shared within one second would
    // collide. If "X.png" and "X (2).png" exist, the copy becomes "X (3).png". A folder that does
    // not exist yet ends the loop at once.
    for (int number = 2; std::filesystem::exists(copy); ++number)
        copy = folder / fmt::format("{} ({}){}", name, number, extension);
    std::filesystem::create_directories(folder);
    Engine::File::Write(copy, content);
    Application::Current().OpenUrl(copy.string());
}

void ShareText(std::string_view message) {
    std::string url = "mailto:?body=";
    // Works byte by byte, so "a b" becomes "a%20b" and a UTF-8 "é" becomes "%C3%A9". An "&" in the
    // message cannot end the body field. The unsigned type matters: std::isalnum is undefined for
    // negative values other than EOF.
    for (const unsigned char c : message)
        url += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    Application::Current().OpenUrl(url);
}

void GotoReview() {
    Application::Current().OpenUrl("market://details?id=" + Application::Current().Settings().packageId);
}

} // namespace

// Refers to a method table inside the plug-in without owning it, so a handle must not outlive the
// DesktopPlugin that made it.
class DesktopPlugin::ClassHandle final : public Engine::NativeClass {
public:
    explicit ClassHandle(const Methods& methods) : _methods(methods) {}

    std::optional<std::string> CallStatic(std::string_view method, Arguments arguments) override {
        // The count is part of the key, so a method that is found can index its arguments without
        // checking: "ShareText" is reached only with exactly one.
        const auto found = _methods.find({method, arguments.size()});
        if (found == _methods.end())
            throw std::runtime_error(fmt::format("No native method {} takes {} arguments", method, arguments.size()));
        return found->second(arguments);
    }

private:
    const Methods& _methods;
};

DesktopPlugin::DesktopPlugin(std::function<path()> picturesFolder) {
    Methods& methods = _classes["com.fernwick.plugin.PlatformUtil"];
    methods[{"GetWritablePath", 0}] = [](Arguments) { return Application::Current().PersistentDataPath().string(); };
    // Takes the message first and the image's path second; only the path is used.
    methods[{"ShareImage", 2}] = [picturesFolder = std::move(picturesFolder)](Arguments messageAndImage) {
        ShareImage(messageAndImage[1], picturesFolder());
        return std::nullopt;
    };
    methods[{"ShareText", 1}] = [](Arguments message) {
        ShareText(message[0]);
        return std::nullopt;
    };
    methods[{"GotoReview", 0}] = [](Arguments) {
        GotoReview();
        return std::nullopt;
    };
}

std::unique_ptr<Engine::NativeClass> DesktopPlugin::OpenClass(std::string_view name) {
    const auto found = _classes.find(name);
    if (found == _classes.end())
        throw std::runtime_error(fmt::format("No native class {}", name));
    return std::make_unique<ClassHandle>(found->second);
}

} // namespace Desktop
