/*
 * Draws contact sheets of shark or area models and writes each as one PNG. DrawSheet resolves the
 * requested names first, so an unknown one throws before the current scene is replaced. LoadScene
 * then opens a bare scene whose builder sets the one camera that the other functions share through
 * SheetCamera(), so it must run before any aiming. SharkRow and AreaCells put a model into that
 * scene, move the camera from view to view, turn each shot into a cell and destroy the model. Grid
 * joins the cells at the end.
 */
#include "play/Sheets.h"

#include "ads/AdManager.h"
#include "content/areas/Areas.h"
#include "content/areas/Background.h"
#include "content/sharks/SharkShape.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/io/File.h"
#include "engine/render/Camera.h"
#include "framework/core/ResourcePath.h"
#include "world/AreaSetting.h"
#include "world/SharkMouth.h"
#include "world/SharkView.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Play {
namespace {

using Engine::Bitmap;
using Engine::Vec3;

constexpr std::string_view SCENE = "ContactSheet";

/// The sheet's scene: open water and a camera that the sheet moves by hand.
Engine::Ref<Engine::Camera>& SheetCamera() {
    // Refers to no camera until the scene's builder has run, and is assigned again on each load,
    // so keep no reference to the camera across loads.
    static Engine::Ref<Engine::Camera> camera;
    return camera;
}

// Returns the scene's root, found as the parent of the camera's object, for models to be
// instantiated under.
Engine::Object& LoadScene(Player& player) {
    // A static initializer runs once in the process, so a script may draw several sheets without
    // registering the scene again.
    static const bool registered = [] {
        Engine::Scenes::Register(std::string(SCENE), [](Engine::Object& root) {
            Engine::Object& camera = root.AddChild("camera");
            SheetCamera() = camera.Add<Engine::Camera>(Engine::Camera::Options{.nearPlane = 0.05f, .farPlane = 300});
        });
        return true;
    }();
    (void)registered;
    // The pictures are of the models alone.
    if (Vantor::AdManager* ads = Vantor::AdManager::Instance())
        ads->HideBanner();
    player.SettleScene();
    Engine::Scenes::Load(SCENE);
    player.Step();
    player.Step();
    // Read only after the load and the frames above, because the scene's builder is what assigns
    // it.
    Engine::Camera& camera = *SheetCamera();
    return *camera.Object().Parent();
}

// `forward` may have any length but zero, as it is normalized here. `up` must not be parallel to
// it, or the camera's roll is undefined: a view straight down has to pass its own.
void Aim(Vec3 from, Vec3 forward, Vec3 up = {0, 1, 0}) {
    Engine::Transform& camera = SheetCamera()->Transform();
    camera.SetPosition(from);
    camera.SetRotation(glm::quatLookAtLH(glm::normalize(forward), up));
}

/// The middle `height` rows of a shot, shrunk by `shrink` in each direction.
Bitmap Cell(const Bitmap& shot, int height, int shrink) {
    // Takes equal bands off the top and bottom: a 540x960 shot cut to 540 rows starts at row 210
    // and ends at row 749.
    const int top = (shot.size.height - height) / 2;
    // Integer division drops columns and rows that do not fill a whole block: 541 columns shrunk
    // by 2 give 270, and the last one is unused.
    const Engine::Size size{shot.size.width / shrink, height / shrink};
    Bitmap cell = Bitmap::Blank(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            for (int channel = 0; channel < Bitmap::CHANNELS; ++channel) {
                // Each channel is the mean of a `shrink` by `shrink` block, rounded down. At a
                // shrink of 4 the sum is at most 16 * 255 = 4080.
                int sum = 0;
                for (int dy = 0; dy < shrink; ++dy)
                    for (int dx = 0; dx < shrink; ++dx)
                        sum += shot.pixels[((static_cast<std::size_t>(top + y * shrink + dy)) * shot.size.width +
                                            static_cast<std::size_t>(x * shrink + dx)) *
                                               Bitmap::CHANNELS +
                                           channel];
                cell.pixels[(static_cast<std::size_t>(y) * size.width + x) * Bitmap::CHANNELS + channel] =
                    static_cast<std::uint8_t>(sum / (shrink * shrink));
            }
        }
    }
    return cell;
}

/// Rows of cells of one size, laid out left to right.
Bitmap Grid(const std::vector<std::vector<Bitmap>>& rows) {
    // The first cell sets the size for the whole sheet, so there must be at least one row with one
    // cell. Species and Areas ensure this by throwing when nothing matches.
    const Engine::Size cell = rows.front().front().size;
    // The longest row sets the width; a shorter one leaves its remaining places as Blank made
    // them.
    std::size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    Bitmap sheet = Bitmap::Blank({cell.width * static_cast<int>(columns), cell.height * static_cast<int>(rows.size())});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            for (int y = 0; y < cell.height; ++y) {
                const auto from = rows[r][c].pixels.begin() + static_cast<std::ptrdiff_t>(y) * cell.width * 4;
                // Counted in pixels, and turned into bytes only in the copy. With four columns of
                // 270x270 cells the sheet is 1080 wide, so row 1, column 2 begins at 270 * 1080 +
                // 540 = 292140.
                const auto to = (static_cast<std::size_t>(cell.height) * r + y) * sheet.size.width +
                                static_cast<std::size_t>(cell.width) * c;
                std::copy(from, from + static_cast<std::ptrdiff_t>(cell.width) * 4,
                          sheet.pixels.begin() + static_cast<std::ptrdiff_t>(to * 4));
            }
        }
    }
    return sheet;
}

// Compares the number as text, so "3" matches type 3 but "03" does not. The result keeps the order
// of SharkShapes().
std::vector<Vantor::SharkType> Species(const std::string& which) {
    std::vector<Vantor::SharkType> species;
    for (const Vantor::Sharks::SharkShape& shape : Vantor::Sharks::SharkShapes())
        if (which == "all" || which == fmt::format("{}", static_cast<int>(shape.type)))
            species.push_back(shape.type);
    if (species.empty())
        throw std::invalid_argument(fmt::format("There is no species {}", which));
    return species;
}

// Gives four square cells: side, above, three-quarter front and bite. Distances are multiples of
// the species' length, so that small and large sharks fill their cells alike.
std::vector<Bitmap> SharkRow(Player& player, Engine::Object& scene, Vantor::SharkType type, int shrink) {
    const float length = Vantor::Sharks::ShapeOf(type).length;
    // Clear water, so that the biggest are seen whole; deep enough for the surface to be far above.
    const Vec3 middle{0, -3 * length, 0};
    // A material of its own for each call, so that thinning the water here changes no other water.
    auto water = std::make_shared<Engine::WaterMaterial>();
    water->fogDensity = 0.004f;
    water->absorption *= 0.2f;
    water->lightDepth = 8 * length;
    SheetCamera()->SetWater(water);
    SheetCamera()->SetWaterSurfaceY(0);
    SheetCamera()->SetFieldOfView(40);

    Engine::Object& shark =
        Engine::Template::Load(fmt::format("{}{}", Vantor::ResourcePath::SHARK_ROOT, static_cast<int>(type)))
            .Instantiate(scene);
    auto& view = shark.Get<Vantor::SharkView>();
    view.SetPosition(middle);
    player.Wait(0.2);

    // Cells are as high as the screen is wide, which cuts the spare water above and below the
    // shark.
    const int square = player.Shot().size.width;
    std::vector<Bitmap> row;
    const auto shoot = [&] { row.push_back(Cell(player.Shot(), square, shrink)); };
    // At this distance the 40-degree field spans 2 * 2.65 * tan(20°), about 1.93 lengths.
    const float away = 2.65f * length;
    Aim(middle + Vec3(away, 0, 0), {-1, 0, 0});
    shoot();
    // Looking down rules out the default up. With -X as up, +Z points to the right of the picture,
    // just as in the side view.
    Aim(middle + Vec3(0, away, 0), {0, -1, 0}, {-1, 0, 0});
    shoot();
    // The shark faces +Z, so this point lies ahead of its middle. The camera stands 1.5 lengths
    // from it and looks back along the same offset, which centers it in the cell.
    const Vec3 head = middle + Vec3(0, 0, 0.2f * length);
    const Vec3 quarter = glm::normalize(Vec3(0.75f, 0.3f, 1)) * (1.5f * length);
    Aim(head + quarter, -quarter);
    shoot();

    // As the bite sees it: from the anchor toward the mouth, with the jaws at their widest.
    view.PlayTearOff();
    player.Wait(0.7);
    // Read after the wait, so that the aim fits the pose being photographed.
    const Vec3 anchor = view.BiteCameraParent().Position();
    SheetCamera()->SetFieldOfView(60);
    Aim(anchor, view.Mouth().Transform().Position() - anchor);
    shoot();

    // The next species is placed in this same scene and must not share its pictures with this one.
    shark.Destroy();
    player.Step();
    return row;
}

// The views come from AREA_TEMPLATES and not from `which`, so they do not depend on the argument's
// lifetime.
std::vector<std::string_view> Areas(const std::string& which) {
    std::vector<std::string_view> areas;
    for (const std::string_view name : Vantor::AREA_TEMPLATES)
        if (which == "all" || which == name)
            areas.push_back(name);
    if (areas.empty())
        throw std::invalid_argument(fmt::format("There is no area {}", which));
    return areas;
}

// Gives nine cells at the screen's full height: eight round the default camera's position, then
// one straight down.
std::vector<Bitmap> AreaCells(Player& player, Engine::Object& scene, std::string_view name, int shrink) {
    Engine::Object& area =
        Engine::Template::Load(fmt::format("{}{}", Vantor::ResourcePath::AREA_SETTING_ROOT, name)).Instantiate(scene);
    const auto& setting = area.Get<Vantor::AreaSetting>();
    const Vantor::Background background = Vantor::AddBackground(area);
    background.waterSurface.Transform().SetPosition({0, setting.WaterSurfacePositionY(), 0});
    SheetCamera()->SetWater(setting.WaterMaterial());
    SheetCamera()->SetWaterSurfaceY(setting.WaterSurfacePositionY());
    SheetCamera()->SetFieldOfView(50);
    player.Wait(0.2);

    const Engine::Transform& home = setting.DefaultCameraTransform();
    const Vec3 eye = home.Position();
    const Vec3 forward = home.Forward();
    // Splits the default view into tilt and compass direction, so that the turns change only the
    // latter. The clamp keeps asin from returning NaN when rounding takes the component just past
    // 1.
    const float pitch = std::asin(std::clamp(forward.y, -1.0f, 1.0f));
    const float heading = std::atan2(forward.x, forward.z);
    std::vector<Bitmap> cells;
    const int height = player.Shot().size.height;
    for (int turn = 0; turn < 8; ++turn) {
        // Turn 0 is the default view itself. With a heading of 0, turn 2 gives a yaw of 90 degrees
        // and looks toward +X at the same tilt.
        const float yaw = heading + glm::radians(45.0f * static_cast<float>(turn));
        Aim(eye, {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)});
        cells.push_back(Cell(player.Shot(), height, shrink));
    }
    // The default view's direction serves as up, so what the first cell faces is toward the top of
    // this one.
    Aim(eye, {0, -1, 0}, forward);
    cells.push_back(Cell(player.Shot(), height, shrink));
    area.Destroy();
    player.Step();
    return cells;
}

} // namespace

// The file is written last, so an exception on the way leaves an existing one as it was.
void DrawSheet(Player& player, Arguments& arguments) {
    const std::string file = arguments.Word();
    const std::string kind = arguments.Word();
    const std::string which = arguments.Word();
    std::vector<std::vector<Bitmap>> rows;
    if (kind == "shark") {
        const std::vector<Vantor::SharkType> species = Species(which);
        Engine::Object& scene = LoadScene(player);
        // A species alone keeps full size, while several are halved: on a screen 540 wide, cells
        // of 540 or 270 pixels.
        for (const Vantor::SharkType type : species)
            rows.push_back(SharkRow(player, scene, type, species.size() > 1 ? 2 : 1));
    } else if (kind == "area") {
        const std::vector<std::string_view> areas = Areas(which);
        Engine::Object& scene = LoadScene(player);
        for (const std::string_view name : areas) {
            std::vector<Bitmap> cells = AreaCells(player, scene, name, areas.size() > 1 ? 4 : 2);
            if (areas.size() > 1) {
                rows.push_back(std::move(cells));
                continue;
            }
            // Breaks the nine cells of a single area into rows starting at 0, 3 and 6. The min
            // keeps the last row within the vector if the number of cells changes.
            for (std::size_t start = 0; start < cells.size(); start += 3)
                rows.emplace_back(cells.begin() + static_cast<std::ptrdiff_t>(start),
                                  cells.begin() + static_cast<std::ptrdiff_t>(std::min(start + 3, cells.size())));
        }
    } else {
        throw std::invalid_argument("A sheet is of a shark or an area");
    }
    Engine::File::Write(file, Grid(rows).EncodePng());
}

} // namespace Play
