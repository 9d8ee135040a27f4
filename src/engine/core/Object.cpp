/*
 * Keeps the object tree and carries two flags down it: being in the scene, and being active along
 * with all parents. When a node in the scene is added, reparented or switched, Propagate first
 * recomputes the flags below it, and then the components catch up in execution order. In a tree
 * outside the scene no component is called.
 */
#include "engine/core/Object.h"

#include "engine/core/Stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

void Object::SetActive(bool active) {
    // Outside the scene only the flag changes; it takes effect when JoinScene propagates it.
    if (std::exchange(_isActive, active) != active)
        SyncActive();
}

void Object::Destroy() {
    Stage::Current().QueueDestroy(*this);
}

void Object::SetParent(Object& parent) {
    // An object without a parent has no list to be detached from, and a new parent within this
    // object would close a loop.
    if (!_parent || !_isInScene || !parent._isInScene || parent.IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", _name, parent._name));
    parent._children.push_back(Detach());
    _parent = &parent;
    SyncActive();
}

void Object::SetAsFirstSibling() {
    auto& siblings = _parent->_children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // With siblings A, B, C, D and this being C, the order becomes C, A, B, D.
    std::rotate(siblings.begin(), self, self + 1);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string name) {
    return Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
}

Object* Object::FindByName(std::string_view name) {
    if (_name == name)
        return this;
    for (const auto& child : _children)
        if (Object* found = child->FindByName(name))
            return found;
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component, int executionOrder, unsigned frameHooks,
                          const char* componentClass) {
    // Refers to the component and not to its slot, so it stays good if Create adds more components
    // and the vector grows.
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached._executionOrder = executionOrder;
    attached._frameHooks = frameHooks;
    attached._class = componentClass;
    if (_isInScene) {
        attached.Create();
        attached.SyncActive();
    }
    return attached;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted._transform.MarkStale();
    if (_isInScene)
        adopted.JoinScene();
    return adopted;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership is taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    _transform.MarkStale();
    return self;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no component {}", _name, type.name()));
}

// Hooks may add to the tree and rearrange it, so each pass below runs over a list made beforehand. The pointers in it
// stay good because nothing is freed before the end of the frame.

void Object::JoinScene() {
    // The flags are set for the whole subtree before the first Create, and every component is
    // created before any is synced.
    Propagate(true);
    const std::vector<Component*> components = ComponentsInExecutionOrder();
    for (Component* component : components)
        component->Create();
    for (Component* component : components)
        component->SyncActive();
}

void Object::LeaveScene() {
    // With the flags cleared first, the sync sees each object as inactive before any component is
    // destroyed.
    Propagate(false);
    const std::vector<Component*> components = ComponentsInExecutionOrder();
    for (Component* component : components)
        component->SyncActive();
    for (Component* component : components)
        component->Destroy();
}

void Object::SyncActive() {
    if (!_isInScene)
        return;
    Propagate(true);
    for (Component* component : ComponentsInExecutionOrder())
        component->SyncActive();
}

void Object::Propagate(bool inScene) {
    _isInScene = inScene;
    // Reads the parent's result, so parents must be computed before children.
    _isActiveInHierarchy = inScene && _isActive && (!_parent || _parent->_isActiveInHierarchy);
    for (const auto& child : _children)
        child->Propagate(inScene);
}

std::vector<Component*> Object::ComponentsInExecutionOrder() const {
    std::vector<Component*> components = FindAll<Component>();
    // Being stable, the sort keeps depth-first order among components of equal execution order.
    std::ranges::stable_sort(components, {}, &Component::_executionOrder);
    return components;
}

} // namespace Engine
