#pragma once

#include "engine/core/Service.h"

#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine {

/// An asset that the build bakes into the resource folder, as its resource path followed by `FILE_EXTENSION`.
template <class T>
concept FileAsset = requires(const std::filesystem::path& file) {
    { T::FILE_EXTENSION } -> std::convertible_to<std::string_view>;
    { T::FromFile(file) } -> std::convertible_to<std::shared_ptr<T>>;
};

/// Assets by type and resource path: those that code has registered, and those in the resource folder.
class Resources : public Service<Resources> {
public:
    explicit Resources(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// `make` is called when the asset is first loaded, and again after it has been unloaded.
    template <class T>
    static void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
        Current()._entries[{typeid(T), std::move(path)}] = {.make = std::move(make)};
    }

    /// The one shared copy of the asset, or null when there is no `T` at that path.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        Resources& self = Current();
        const Key key(typeid(T), path);
        if constexpr (FileAsset<T>) {
            if (!self._entries.contains(key))
                if (const auto file = self.FindFile(path, T::FILE_EXTENSION))
                    Register<T>(key.second, [file = *file] { return T::FromFile(file); });
        }
        return std::static_pointer_cast<T>(self.LoadEntry(key));
    }

    /// As `Load`, for an asset that every build has: throws, naming the path, when it is missing.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view path) {
        std::shared_ptr<T> asset = Load<T>(path);
        if (!asset)
            ThrowMissing(path);
        return asset;
    }

    /// Frees every asset that nothing else holds.
    static void UnloadUnused();

private:
    using Key = std::pair<std::type_index, std::string>;

    struct Entry {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> loaded;
    };

    std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension) const;
    std::shared_ptr<void> LoadEntry(const Key& key);
    [[noreturn]] static void ThrowMissing(std::string_view path);

    std::filesystem::path _folder;
    std::map<Key, Entry> _entries;
};

} // namespace Engine
