#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class Template;

/// A node of the scene. It owns its components and its children.
///
/// A tree is first built, with no hook running, and then joins the scene as a whole (see `Template`). What is added
/// to an object that is already in the scene is created on the spot.
class Object final : public Tracked {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The physics layer, 0 to 31 (see `Layers`).
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Engine::Transform& Transform() { return _transform; }
    const Engine::Transform& Transform() const { return _transform; }

    /// The object's own flag.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    /// In the scene, and active along with all its parents.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// Destroys the object and everything below it at the end of the frame. Until then it works as before.
    void Destroy();

    Object* Parent() const { return _parent; }
    /// Makes this the last child of `parent`, keeping its local transform. Both must be in the scene.
    void SetParent(Object& parent);
    void SetAsFirstSibling();
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;

    std::span<const std::unique_ptr<Object>> Children() const { return _children; }
    Object& AddChild(std::string name);
    /// The first object of that name at or below this one, depth first.
    Object* FindByName(std::string_view name);

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), T::EXECUTION_ORDER,
                                      Component::FrameHooksOf<T>(), &Component::CLASS_MARK<T>));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* found = As<T>(*component))
                return found;
        return nullptr;
    }

    /// As `Find`, for a component that must be there: throws when it is not.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Every `T` at or below this object, active or not, depth first.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

private:
    friend class Stage;
    friend class Template;

    explicit Object(std::string name) : _name(std::move(name)) {}

    /// The component as a `T`, or null.
    template <class T>
    static T* As(Component& component) {
        // Nothing derives from a final class, so only a component made as one is one. That spares a cast to the
        // searches of every frame, as the layout's for each rectangle.
        if constexpr (std::is_final_v<T> && std::derived_from<T, Component>)
            return component._class == &Component::CLASS_MARK<std::remove_cv_t<T>> ? static_cast<T*>(&component)
                                                                                   : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : _components)
            if (T* found = As<T>(*component))
                all.push_back(found);
        for (const auto& child : _children)
            child->Collect(all);
    }

    Component& Attach(std::unique_ptr<Component> component, int executionOrder, unsigned frameHooks,
                      const char* componentClass);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    void JoinScene();
    void LeaveScene();
    void Propagate(bool inScene);
    void SyncActive();
    std::vector<Component*> ComponentsInExecutionOrder() const;

    std::string _name;
    std::shared_ptr<const Template> _source;
    Object* _parent = nullptr;
    Engine::Transform _transform{*this};
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _isInScene = false;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
};

} // namespace Engine
