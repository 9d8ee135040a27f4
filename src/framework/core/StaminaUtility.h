#pragma once

#include "framework/core/DateTime.h"

#include <cstdint>

/// A stamina that regains a point every `recoverSec` seconds up to `max`, kept as one `baseTime`: when it was 0.
namespace Vantor::StaminaUtility {

/// Negative while the base time lies in the future.
int CalcCurrentStamina(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime);
bool IsFullRecovered(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime);

std::int64_t CalcRemainNextRecoverSeconds(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime);
std::int64_t CalcRemainFullRecoverSeconds(UnixTime baseTime, int max, int recoverSec, UnixTime currentUnixTime);
UnixTime CalcFullRecoverUnixTime(UnixTime baseTime, int max, int recoverSec);

/// A full stamina starts regaining from the moment it is used.
UnixTime CalcBaseTimeAfterConsume(UnixTime baseTime, int max, int recoverSec, int current, int consumedSize,
                                  UnixTime currentUnixTime);
UnixTime CalcBaseTimeAfterRecover(UnixTime baseTime, int recoverSec, int recoveredSize);

std::int64_t Max(std::int64_t a, std::int64_t b);

} // namespace Vantor::StaminaUtility
