#include "desktop/services/DesktopApplication.h"

#include "desktop/system/Process.h"

namespace Desktop {

void OpenWithSystem(const std::string& target) {
    if (!target.empty() && !target.starts_with('-')) // That would be read as an option.
        Process::Launch({"xdg-open", target});
}

} // namespace Desktop
