/*
 * Rethrows a captured exception to learn its type, then hands the current handler its message or a
 * fixed text.
 */
#include "engine/core/Errors.h"

namespace Engine {

void Errors::Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Current()._handler(exception.what());
    } catch (...) {
        Current()._handler("An exception of unknown type");
    }
}

} // namespace Engine
