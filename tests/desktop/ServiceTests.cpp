/*
 * Tests the services that touch the system around the game: the bounded log file, the recording of
 * exceptions and crashes, and the folders and addresses taken from environment variables. The
 * tests work on real files in the test's data folder and on the process's own environment.
 */
#include "desktop/system/Environment.h"
#include "support/GameTest.h"

#include <csignal>

namespace Desktop {
namespace {

using namespace Tests;
using testing::HasSubstr;
using Services = GameTest;

TEST_F(Services, ALogStaysBoundedAndKeepsItsNewestLinesWhole) {
    const LogFile log(DataFile("log"));
    const std::string padding(1000, '.');
    for (int line = 0; line < 1000; ++line)
        log.Append(fmt::format("<{}{}>", padding, line));

    const std::string text = ReadText(log.Path());
    EXPECT_LE(text.size(), LogFile::MAX_BYTES);
    // Beginning with "<" shows that old text was cut at the start of a line, not in its middle.
    EXPECT_TRUE(text.starts_with("<") && text.ends_with(".999>\n"));
    EXPECT_THAT(text, HasSubstr(".900>"));
    // The folder does not exist; an exception from here would fail the test.
    LogFile(DataFile("missing/log")).Append("goes nowhere, quietly");
}

TEST_F(Services, ExceptionsAndCrashesAreRecordedOnceCollectionIsOn) {
    const auto escape = [&](const char* message) {
        Engine::Errors::Report(std::make_exception_ptr(std::runtime_error(message)));
    };
    escape("early");
    Engine::CrashReporter::Current().SetCollectionEnabled(true);
    escape("late");
    EXPECT_EQ(TakeErrors().size(), 2u);

    // The abort happens in a child process, whose crash handler writes to the file that this
    // process reads next.
    EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
    // The file has to start with "late": the exception from before collection was switched on was
    // reported, but not recorded.
    EXPECT_THAT(ReadText(DataFile("crash.log")), testing::StartsWith("1800000000 exception late\ncrash SIGABRT\n"));
}

TEST_F(Services, TheEnvironmentNamesTheFoldersAndOverridesTheAddresses) {
    setenv("HOME", "/home/kai", 1);
    // A relative path is not accepted here, so the data folder falls back to the one under HOME.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    // The file user-dirs.dirs is looked up in this folder. It does not exist yet, hence the plain
    // Pictures folder below.
    setenv("XDG_CONFIG_HOME", dataFolder.Path().c_str(), 1);
    EXPECT_EQ(Environment::DefaultDataFolder(), "/home/kai/.local/share/korrino");
    EXPECT_EQ(Environment::PicturesFolder(), "/home/kai/Pictures");

    for (const auto& [written, meant] :
         {std::pair{"$HOME/写真", "/home/kai/写真"}, {"/mnt/my photos", "/mnt/my photos"}}) {
        WriteText(DataFile("user-dirs.dirs"), fmt::format("# comment\nXDG_PICTURES_DIR=\"{}\"\n", written));
        EXPECT_EQ(Environment::PicturesFolder(), meant);
    }

    setenv("KORRINO_DEVELOPER_URL", "https://example.org/maker", 1);
    EXPECT_EQ(Environment::Settings().developerUrl, "https://example.org/maker");
}

} // namespace
} // namespace Desktop
