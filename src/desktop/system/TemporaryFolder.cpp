/*
 * Makes a uniquely named folder below the system's temporary one and deletes it on destruction.
 */
#include "desktop/system/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Desktop {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "korrino-XXXXXX";
    // The six X characters are replaced in place, so the name is read afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Desktop
