/*
 * Takes a picture of the tank through the camera button, shares it and checks the files this
 * leaves behind. The dialog writes one temporary JPEG, each tap on Share puts a copy into the
 * Pictures folder, and closing the dialog deletes the temporary file. The last test compares the
 * captured picture with a screenshot to show that the HUD is missing from it.
 */
#include "engine/io/File.h"
#include "engine/render/Camera.h"
#include "engine/services/Application.h"
#include "engine/services/Device.h"
#include "engine/ui/RectTransform.h"
#include "home/FocusFixture.h"
#include "home/share/ScreenCapture.h"
#include "home/share/ShareToSnsDialog.h"
#include "world/CameraController.h"

#include <array>

namespace Vantor {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

class Share : public Tests::FocusTest {
protected:
    /// Until the HUD has made room for the banner.
    void SetUp() override {
        Stock({HammerHeadShark});
        Run("wait 1");
    }

    static fs::path Pictures() { return Application::Current().PersistentDataPath() / "Pictures"; }

    // The folder need not exist before the first share; its absence counts as nothing shared.
    static std::vector<fs::path> Shared() {
        std::vector<fs::path> files;
        if (fs::exists(Pictures()))
            for (const auto& entry : fs::directory_iterator(Pictures()))
                files.push_back(entry.path());
        return files;
    }

    /// The mean colour of a part of a picture, given in screen pixels from the lower left.
    static Vec4 Mean(const Bitmap& picture, const Rect& area) {
        // Bitmap rows run from the top and the area's from the bottom, hence the flip: in a
        // picture 100 pixels high, row 0 is tested as y = 99. An area that covers no pixel gives
        // zero instead of dividing by zero.
        Vec4 sum{0};
        int count = 0;
        for (int y = 0; y < picture.size.height; ++y)
            for (int x = 0; x < picture.size.width; ++x)
                if (area.Contains({x, picture.size.height - 1 - y})) {
                    sum += picture.At(x, y);
                    ++count;
                }
        return count > 0 ? sum / static_cast<float>(count) : sum;
    }

    static constexpr SharkType HammerHeadShark = SharkType::HammerHeadShark;
};

TEST_F(Share, WritesThePictureOnceAndDeletesItWhenTheDialogHasClosed) {
    // The second tap comes while the dialog is still open, so it must reuse the file that the
    // first one wrote.
    Run("tap cameraButton\nuntil ShareToSnsDialog\ntap shareButton\ntap shareButton");
    const fs::path temporary = ShareToSnsDialog::TemporalImagePath();
    EXPECT_EQ(temporary.filename(), "__igkkaruvlahllgalkhrbgk__.jpg");
    ASSERT_TRUE(fs::exists(temporary));

    const std::vector<fs::path> shared = Shared();
    ASSERT_EQ(shared.size(), 2u) << "each Share hands the picture over";
    const Bytes file = File::Read(temporary);
    for (const fs::path& copy : shared)
        EXPECT_EQ(File::Read(copy), file) << "one picture, written once";
    // The picture has the full resolution of the screen, not that of a preview.
    EXPECT_EQ(Bitmap::Decode(file).size, Device::Current().Resolution());

    Run("tap closeButton\nuntil Home");
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(Share, APictureThatCannotBeWrittenIsNotSharedAndTheBoxSaysSo) {
    // A folder in the file's place makes the write fail.
    const fs::path temporary = ShareToSnsDialog::TemporalImagePath();
    fs::create_directories(temporary);
    // The failure is shown in a box over the dialog, which stays open underneath and can be closed
    // as usual.
    Run("tap cameraButton\nuntil ShareToSnsDialog\ntap shareButton\nuntil MessageBoxOk\nexpect Could not share");
    EXPECT_TRUE(Shared().empty());

    Run("tap okButton\nuntil ShareToSnsDialog\ntap closeButton\nuntil Home");
    EXPECT_TRUE(fs::is_directory(temporary)) << "what it did not write, it does not delete";

    // This works because the folder is empty; had anything been written into it, remove would
    // throw.
    fs::remove(temporary);
    Run("tap cameraButton\nuntil ShareToSnsDialog\ntap shareButton");
    EXPECT_EQ(Shared().size(), 1u) << "and once the way is clear, it shares";
}

TEST_F(Share, ThePictureIsTheTankWithoutTheScreensOverIt) {
    Camera& camera = GameService::CameraController().WorldCamera();
    const std::array<Camera*, 1> cameras{&camera};
    // No frame is run between the screenshot and the capture, so both show the tank at the same
    // moment and can be compared.
    const Bitmap screen = player.Shot();
    const Bitmap picture = ScreenCapture::Capture(cameras)->Picture();
    ASSERT_EQ(picture.size, screen.size);

    const Rect button =
        Play::FindStack()->Object().Parent()->FindByName("cameraButton")->Get<RectTransform>().ScreenBounds();
    // A band in the middle of the screen that the HUD leaves free. On a screen of 1000 by 2000 it
    // spans x from 200 to 800 and y from 900 to 1200.
    const Rect open = {.min = Vec2(screen.size.AsVec2()) * Vec2(0.2f, 0.45f),
                       .max = Vec2(screen.size.AsVec2()) * Vec2(0.8f, 0.6f)};
    const Vec4 tankOnScreen = Mean(screen, open);
    const Vec4 tankInPicture = Mean(picture, open);
    // Means are compared rather than pixels, so small differences in drawing do not matter.
    EXPECT_NEAR(tankInPicture.r, tankOnScreen.r, 0.03f);
    EXPECT_NEAR(tankInPicture.g, tankOnScreen.g, 0.03f);
    EXPECT_NEAR(tankInPicture.b, tankOnScreen.b, 0.03f);
    // Vec3 drops the alpha, so the distance is one of colour alone.
    const float difference = glm::length(Vec3(Mean(picture, button)) - Vec3(Mean(screen, button)));
    EXPECT_GT(difference, 0.05f) << "the HUD's button is on the screen and not in the picture";
}

} // namespace
} // namespace Vantor
