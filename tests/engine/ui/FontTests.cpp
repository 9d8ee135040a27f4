/*
 * Opens three paths that cannot yield a font: an absent file and an empty one must raise
 * FileError, while plain words need only raise some std::runtime_error.
 */
#include "engine/io/File.h"
#include "engine/ui/text/Font.h"
#include "support/GameTest.h"

namespace Engine {
namespace {

using Fonts = Tests::GameTest;

TEST_F(Fonts, AFileThatCannotBeMappedOrIsNoFontThrows) {
    EXPECT_THROW(Font::FromFile(DataFile("missing.font")), FileError);
    Tests::WriteText(DataFile("empty.font"), "");
    EXPECT_THROW(Font::FromFile(DataFile("empty.font")), FileError);
    Tests::WriteText(DataFile("text.font"), "not a font at all, only words");
    EXPECT_THROW(Font::FromFile(DataFile("text.font")), std::runtime_error);
}

} // namespace
} // namespace Engine
