/*
 * Turns builder functions into object trees. `Build` finishes a tree while it has no parent, and
 * `Instantiate` then hands it to `Adopt`; this order keeps creation hooks from seeing a half-built
 * tree.
 */
#include "engine/core/Template.h"

#include "engine/core/Resources.h"
#include "engine/core/Stage.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

Template::Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

void Template::Register(std::string_view path, Builder builder) {
    // "ui/Button" gives the name "Button". Without a slash `rfind` returns `npos`, and adding 1
    // wraps to 0, which takes the whole path.
    const Template recipe(std::string(path.substr(path.rfind('/') + 1)), std::move(builder));
    Resources::Register<Template>(std::string(path), [recipe] { return std::make_shared<Template>(recipe); });
}

Template Template::Load(std::string_view path) {
    return *Resources::Require<Template>(path);
}

Template Template::Of(const Object& instance) {
    if (!instance._source)
        throw std::logic_error(fmt::format("\"{}\" was not made from a template", instance.Name()));
    return *instance._source;
}

Object& Template::Instantiate(Object& parent) const {
    return parent.Adopt(Build());
}

Object& Template::Instantiate() const {
    return Instantiate(Stage::SceneRoot());
}

std::unique_ptr<Object> Template::Build() const {
    std::unique_ptr<Object> root(new Object(_name));
    // The instance gets its own copy, because this template may be a temporary that is gone when
    // `Of` is called.
    root->_source = std::make_shared<Template>(*this);
    _builder(*root);
    return root;
}

} // namespace Engine
