#pragma once

#include "engine/core/Service.h"

#include <exception>
#include <functional>
#include <string>

namespace Engine {

/// Where an exception ends up that escapes a hook, a routine, a timer or posted work. The game goes on.
class Errors : public Service<Errors> {
public:
    using Handler = std::function<void(const std::string& message)>;

    explicit Errors(Handler handler) : _handler(std::move(handler)) {}

    static void Report(const std::exception_ptr& error);

    /// Runs `call`; an exception from it is reported and ends only that call.
    template <class Call>
    static void Guard(Call&& call) {
        try {
            call();
        } catch (...) {
            Report(std::current_exception());
        }
    }

private:
    Handler _handler;
};

} // namespace Engine
