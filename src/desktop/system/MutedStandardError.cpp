/*
 * Points standard error at /dev/null and later restores it from a saved duplicate.
 */
#include "desktop/system/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace Desktop {

MutedStandardError::MutedStandardError() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a duplicate there would be no way back, so the stream stays as it is.
    if (_original < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStandardError::~MutedStandardError() {
    if (_original < 0)
        return;
    dup2(_original, STDERR_FILENO);
    close(_original);
}

} // namespace Desktop
