/*
 * Writes, renames and deletes files in a temporary folder while FileFaults records the system
 * calls or makes a chosen one fail, to show that a file holds either its old content or its new
 * one. Files are prepared before the faults are set up, so that this is neither recorded nor
 * failed.
 */
#include "framework/core/FileUtility.h"
#include "support/FileFaults.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using namespace FileUtility;
using namespace Tests;

class Files : public testing::Test {
protected:
    Desktop::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "file";
};

TEST_F(Files, AWriteReachesTheDeviceBeforeItReplacesTheFile) {
    // One byte more than the buffer forces a second write.
    const std::string content(BUFFER_SIZE + 1, 'x');
    WriteText(file, "old");
    const FileFaults faults({});
    EXPECT_EQ(WriteAllTexts(file, content), FileSaveResult::Success);
    // Syncing before the rename keeps a power loss from leaving the name on incomplete data, and
    // syncing the folder makes the rename itself last.
    EXPECT_THAT(faults.Calls(), testing::ElementsAre("write", "write", "sync file", "rename", "sync folder"));
    EXPECT_EQ(ReadText(file), content);
    EXPECT_FALSE(exists(folder.Path() / "file.tmp"));
}

TEST_F(Files, NoFailureOfAWriteLosesTheFile) {
    const std::pair<int, FileSaveResult> failures[] = {
        {ENOSPC, FileSaveResult::DiskFull}, {EBUSY, FileSaveResult::SharingViolation}, {EIO, FileSaveResult::Unknown}};
    const char* contentAfterFailureOf[] = {"old", "old", "old", "new"}; // Write, sync, rename, sync of the folder.
    for (const auto& [errorNumber, result] : failures) {
        // "new" fits in one write, so calls 0 to 3 are the four steps. A failed last step is
        // reported although the new content is already in place.
        for (int call = 0; call < 4; ++call) {
            WriteText(file, "old");
            const FileFaults faults({.call = call, .errorNumber = errorNumber});
            EXPECT_EQ(WriteAllTexts(file, "new"), result) << "call " << call;
            EXPECT_EQ(ReadText(file), contentAfterFailureOf[call]) << "call " << call;
            EXPECT_FALSE(exists(folder.Path() / "file.tmp")) << "call " << call;
        }
    }
    EXPECT_EQ(WriteAllTexts(folder.Path() / "missing/file", "new"), FileSaveResult::Unknown);
}

TEST_F(Files, AFailedRenameKeepsItsTarget) {
    const auto source = folder.Path() / "source";
    WriteText(file, "old");
    EXPECT_FALSE(RenameFile(source, file));
    EXPECT_EQ(ReadText(file), "old");

    WriteText(source, "new");
    EXPECT_TRUE(RenameFile(source, file));
    EXPECT_EQ(ReadText(file), "new");

    // The second deletion finds no file, and the third names a folder that is empty by then but
    // must survive.
    for (const auto& path : {file, file, folder.Path()})
        DeleteFile(path);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
} // namespace Vantor
