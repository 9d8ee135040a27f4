#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Service.h"

#include <mutex>
#include <vector>

namespace Engine {

/// The one part of the engine that another thread may call.
class MainThread : public Service<MainThread> {
public:
    /// Runs `work` at the start of the next frame, in the order posted.
    static void Post(Callback<> work);

private:
    friend class Runtime;

    void RunPosted();

    std::mutex _mutex;
    std::vector<Callback<>> _posted;
};

} // namespace Engine
