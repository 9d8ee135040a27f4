/*
 * Runs the sheet command into a temporary folder, decodes the picture it writes and checks the
 * layout and that something shows in the cells. What a cell shows is judged by the spread of its
 * colours, not against a stored picture.
 */
#include "engine/io/Bitmap.h"
#include "engine/io/File.h"
#include "support/ScreenTest.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

class ContactSheets : public Tests::ScreenTest {
protected:
    Engine::Bitmap Sheet(const std::string& subject) {
        // Each call writes to the same file, so the picture is decoded before the next call
        // replaces it.
        const std::string file = (dataFolder.Path() / "sheet.png").string();
        Run(fmt::format("sheet {} {}", file, subject));
        return Engine::Bitmap::Decode(Engine::File::Read(file));
    }

    /// How far the colours in a cell spread: plain water spreads little, a shark in front of it much.
    static float Spread(const Engine::Bitmap& sheet, Engine::Rect cell) {
        // The bounds start crossed, so the first sample sets both.
        Engine::Vec3 least{1};
        Engine::Vec3 most{0};
        // Every third pixel in both directions is enough for a spread and takes a ninth of the
        // reads.
        for (int y = static_cast<int>(cell.min.y); y < static_cast<int>(cell.max.y); y += 3) {
            for (int x = static_cast<int>(cell.min.x); x < static_cast<int>(cell.max.x); x += 3) {
                const Engine::Vec3 color = sheet.At(x, y);
                least = glm::min(least, color);
                most = glm::max(most, color);
            }
        }
        return glm::length(most - least);
    }

    Desktop::TemporaryFolder dataFolder;
};

TEST_F(ContactSheets, ShowASharkInEveryViewAndAnAreaAllRound) {
    const Engine::Bitmap shark = Sheet("shark 7");
    const int square = shark.size.height;
    // An assertion, since the cells below are cut out by this square.
    ASSERT_EQ(shark.size.width, 4 * square);
    for (int view = 0; view < 4; ++view) {
        const Engine::Rect cell{{view * square, 0}, {(view + 1) * square, square}};
        EXPECT_GT(Spread(shark, cell), 0.4f) << "view " << view;
    }

    const Engine::Bitmap all = Sheet("shark all");
    // Four columns by eight rows at half the size: squares of 400 make a sheet of 800 by 1600.
    EXPECT_EQ(all.size.width, 4 * square / 2);
    EXPECT_EQ(all.size.height, 8 * square / 2);

    // Three rows of three portrait cells: eight directions round, then straight down.
    const Engine::Bitmap area = Sheet("area 0");
    // Cross-multiplied to stay in integers: 1080 by 1920 gives 17,280 on both sides.
    EXPECT_EQ(area.size.width * 16, area.size.height * 9);
    const Engine::Vec2 cell = Engine::Vec2(area.size.width, area.size.height) / 3.0f;
    for (int view = 0; view < 8; ++view) {
        // Cells run row by row: view 5 is column 2 of row 1. The ninth, looking straight down, is
        // not measured.
        const Engine::Vec2 corner = cell * Engine::Vec2(view % 3, view / 3);
        EXPECT_GT(Spread(area, {corner, corner + cell}), 0.15f) << "direction " << view;
    }
    // A species, an area and a kind of subject that do not exist must each end in an exception.
    EXPECT_THROW(Run("sheet x.png shark 9"), std::runtime_error);
    EXPECT_THROW(Run("sheet x.png area 5"), std::runtime_error);
    EXPECT_THROW(Run("sheet x.png fish 1"), std::runtime_error);
}

} // namespace
} // namespace Vantor
