#pragma once

#include "data/master/AreaMaster.h"
#include "data/master/SharkMaster.h"
#include "data/master/StringMaster.h"

namespace Vantor {

/// The read-only tables, each loaded on first use. A reference to a table lasts until `Reset`; a row lasts for as long
/// as it is held.
///
/// A table that cannot be loaded means a broken installation: its property quits the game and throws, naming the file.
class MasterData {
public:
    static const Vantor::AreaMaster& AreaMaster();
    static const Vantor::SharkMaster& SharkMaster();
    /// Of the language that was current when it was loaded, or of English when that language has no table.
    static const Vantor::StringMaster& StringMaster();

    /// Drops every table. This is how a change of language reaches the texts.
    static void Reset();

private:
    static MasterData _instance;

    std::optional<Vantor::StringMaster> _string;
    std::optional<Vantor::SharkMaster> _shark;
    std::optional<Vantor::AreaMaster> _area;
};

} // namespace Vantor
