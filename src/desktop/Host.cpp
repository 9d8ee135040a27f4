#include "desktop/Host.h"

#include "desktop/system/Environment.h"

namespace Desktop {

Host::Host(const Options& options)
    : _device(options.device), _application(Environment::Settings(), options.dataFolder, options.open),
      _plugin(options.picturesFolder), _analytics(options.dataFolder), _crashFile(options.dataFolder),
      _remoteConfig({.url = _application.Settings().remoteConfigUrl}, options.dataFolder),
      _runtime({.resourceFolder = Environment::ResourceFolder(),
                .seed = options.seed,
                .onError = [this, onError = options.onError](const std::string& message) {
                    _crashFile.RecordException(message);
                    onError(message);
                }}) {}

} // namespace Desktop
