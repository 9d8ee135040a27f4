#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A recipe for a tree of objects: a function that builds the tree and hands each component its wiring. No hook runs
/// until it has returned.
class Template {
public:
    using Builder = std::function<void(Object& root)>;

    /// `name` is given to the root of each instance.
    Template(std::string name, Builder builder);

    /// Makes a template loadable by its resource path. Instances are named after the path's last element.
    static void Register(std::string_view path, Builder builder);
    /// Throws when no template has that path; `Resources::Load` answers null instead.
    static Template Load(std::string_view path);
    /// The template that `instance` is the root of. Instantiating it clones `instance` as it was first built.
    static Template Of(const Object& instance);

    /// Builds a tree as the last child of `parent` and, when `parent` is in the scene, runs its creation hooks.
    Object& Instantiate(Object& parent) const;
    /// The same at the top of the current scene.
    Object& Instantiate() const;

private:
    friend class Scenes;

    std::unique_ptr<Object> Build() const;

    std::string _name;
    Builder _builder;
};

} // namespace Engine
