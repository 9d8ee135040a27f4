#pragma once

namespace Vantor {

/// A tag for marking the constructor that tools should use. It has no behaviour.
struct DefaultConstructorAttribute {};

} // namespace Vantor
