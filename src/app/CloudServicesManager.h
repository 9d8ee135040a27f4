#pragma once

namespace Vantor::CloudServicesManager {

/// Switches on analytics, the remote tuning and crash reports, once the device confirms that it can serve them.
/// Returns without waiting. When it cannot, they stay off for this run and nobody is told.
void Initialize();

} // namespace Vantor::CloudServicesManager
