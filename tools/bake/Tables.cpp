/*
 * Turns source lines into the area and shark tables, and throws at the first row that breaks a
 * rule. Both readers build a fixed-width row from each line, name its columns, test them, and
 * collect the results for the finished table to take over.
 */
#include "bake/Tables.h"

#include "engine/core/ParseNumber.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <sstream>

namespace Bake {
namespace {

using namespace Vantor;

// Keeps a reference to the line, which must outlive the row.
template <std::size_t COLUMNS>
struct Row {
    explicit Row(const Line& source) : line(source) {
        std::istringstream stream(line.text);
        stream >> label;
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        // Must come before the transform, which would write past the fixed array if a row had too
        // many words.
        Require(words.size() == COLUMNS, fmt::format("a row has {} numbers after its label", COLUMNS));
        std::ranges::transform(words, numbers.begin(), [this](const std::string& word) {
            const int number = Engine::ParseNumber<int>(word).value_or(-1);
            Require(number >= 0, fmt::format("\"{}\" is not a 32-bit integer of 0 or more", word));
            return number;
        });
    }

    void Require(bool holds, std::string_view problem) const { line.Require(holds, label, problem); }

    const Line& line;
    std::string label;
    std::array<int, COLUMNS> numbers;
};

} // namespace

AreaMaster ReadAreas(const Source& source) {
    AreaMaster::Rows rows;
    for (int nextId = 0; const Line& line : source) {
        const Row<3> row(line);
        const auto [id, price, maxUnit] = row.numbers;
        // The third row must have id 2, for instance. Gaps, repeats and reordering all fail here,
        // so the result of `Add` is not needed.
        row.Require(id == nextId++, "the ids must count up from 0");
        row.Require(maxUnit > 0, "an area must hold a shark");
        rows.Add(id, AreaTable(id, price, maxUnit));
    }
    return AreaMaster(std::move(rows));
}

SharkMaster ReadSharks(const Source& source) {
    // 2,147,483,647 / 86,400 rounds down to 24,855 days; one day more would overflow. Testing
    // days2 alone is enough, since days1 is smaller.
    constexpr int MOST_DAYS = std::numeric_limits<int>::max() / 86'400; // An age is 32-bit seconds.

    SharkMaster::Rows rows;
    for (const Line& line : source) {
        const Row<12> row(line);
        const auto [id, size0, size1, size2, days1, days2, placeCost, price, weight, add1, add2, length] = row.numbers;
        row.Require(id >= int(SharkType::BlueShark) && id <= int(SharkType::Megalodon), "the id is not a species");
        row.Require(days1 >= 1, "the first phase must last a day or more");
        row.Require(days2 > days1, "the second phase must end after the first");
        row.Require(days2 <= MOST_DAYS, "the second phase ends too late");
        row.Require(std::min({size0, size1, size2, length}) > 0, "the sizes and the length must be above 0");
        // The columns go to the constructor in the order of the row, so the two orders must match.
        row.Require(rows.Add(id, std::make_from_tuple<SharkTable>(row.numbers)), "an earlier row has this id");
    }
    return SharkMaster(std::move(rows));
}

} // namespace Bake
