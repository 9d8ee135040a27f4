#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace Engine {

/// Base of something that the process has one of, and that the host owns. Making one puts it in service until it is
/// destroyed, when the one it covered (if any) is back; so they must be destroyed in reverse order of making.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Throws when the host has made none.
    static T& Current() {
        if (!_current)
            throw std::logic_error(std::string("No service provides ") + typeid(T).name());
        return static_cast<T&>(*_current);
    }
    static bool IsProvided() { return _current != nullptr; }

protected:
    Service() : _covered(std::exchange(_current, this)) {}
    ~Service() { _current = _covered; }

private:
    static inline Service* _current = nullptr;
    Service* _covered;
};

} // namespace Engine
