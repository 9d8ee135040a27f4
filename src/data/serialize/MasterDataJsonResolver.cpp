/*
 * Describes how the area, shark and string tables are laid out in JSON, and registers the
 * formatters for them. The area and shark masters keep their rows under "tables", while the string
 * master keeps its texts under "0". Row fields go by number, and the same number means different
 * things in different rows: "1" is the price of an area but size0 of a shark.
 */
#include "data/serialize/MasterDataJsonResolver.h"

#include "data/master/AreaMaster.h"
#include "data/master/SharkMaster.h"
#include "data/master/StringMaster.h"
#include "engine/io/json/CollectionFormatters.h"
#include "engine/io/json/RecordFormatter.h"

namespace Vantor::Formatters {

using namespace Engine;

using AreaMasterFormatter = RecordFormatter<AreaMaster, JsonMember<"tables", AreaMaster::Rows>>;
using SharkMasterFormatter = RecordFormatter<SharkMaster, JsonMember<"tables", SharkMaster::Rows>>;
using StringMasterFormatter = RecordFormatter<StringMaster, JsonMember<"0", StringMaster::Texts>>;

// clang-format off
using AreaTableFormatter = RecordFormatter<AreaTable,
    JsonMember<"0", int>,   // id
    JsonMember<"1", int>,   // price
    JsonMember<"2", int>>;  // maxUnit

using SharkTableFormatter = RecordFormatter<SharkTable,
    JsonMember<"0", int>,   // id
    JsonMember<"1", int>,   // size0
    JsonMember<"2", int>,   // size1
    JsonMember<"3", int>,   // size2
    JsonMember<"4", int>,   // size1Days
    JsonMember<"5", int>,   // size2Days
    JsonMember<"6", int>,   // placeCost
    JsonMember<"7", int>,   // price
    JsonMember<"8", int>,   // initialWeight
    JsonMember<"9", int>,   // addWeight1
    JsonMember<"10", int>,  // addWeight2
    JsonMember<"11", int>>; // defaultCentimeter
// clang-format on

MasterDataJsonResolver::MasterDataJsonResolver() {
    // Masters, rows and dictionaries are separate types, so each has its own entry. The plain int
    // columns have none here.
    Add<AreaMasterFormatter, AreaTableFormatter, SharkMasterFormatter, SharkTableFormatter, StringMasterFormatter,
        DictionaryFormatter<int, AreaTable>, DictionaryFormatter<int, SharkTable>,
        DictionaryFormatter<std::string, std::string>>();
}

} // namespace Vantor::Formatters
