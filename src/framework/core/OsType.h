#pragma once

namespace Vantor::OsType {

enum class Type { None = 0, iOS = 1, Android = 2 };

/// The kind of phone that the game is made for, whichever host runs it.
constexpr Type CurrentOsType() {
    return Type::Android;
}

} // namespace Vantor::OsType
