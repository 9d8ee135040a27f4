#pragma once

namespace Desktop {

/// While one exists, whatever the process writes to standard error is thrown away.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int _original;
};

} // namespace Desktop
