/*
 * Hands work from any thread to the frame through a queue guarded by a mutex.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Errors.h"

namespace Engine {

void MainThread::Post(Callback<> work) {
    MainThread& self = Current();
    const std::lock_guard lock(self._mutex);
    self._posted.push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<Callback<>> due;
    {
        const std::lock_guard lock(_mutex);
        // Taking the queue out lets work run without the lock, so it can post more, which waits
        // for the next call.
        due.swap(_posted);
    }
    for (const Callback<>& work : due)
        Errors::Guard(work);
}

} // namespace Engine
