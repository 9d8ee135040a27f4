/*
 * Checks that applying a quality level puts that level's pipeline in force and that the levels are
 * ordered by cost. The levels are registered first and applied one after another while the default
 * pipeline is watched. Each level is then turned into a row of numbers that grow with cost, and
 * neighbouring levels are compared number by number.
 */
#include "content/Quality.h"
#include "platform/GraphicSettingManager.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using Tests::GameTest;

TEST_F(GameTest, EachQualityLevelPutsItsOwnPipelineInForceAndLowerOnesCostLess) {
    using enum GraphicsQualityType;
    Quality::Register();
    // Kept as a reference and read again after each Apply(), so it has to show the pipeline then
    // in force.
    const Quality::Pipeline& pipeline = Engine::RenderPipeline::Default();
    for (const auto& [level, expected] :
         {std::pair(High, Quality::High()), std::pair(Low, Quality::Low()), std::pair(Middle, Quality::Middle())}) {
        Quality::Apply(level);
        EXPECT_EQ(pipeline, expected) << expected->name;
    }
    EXPECT_EQ(&Quality::Manager(), GraphicSettingManager::Instance()) << "A second manager was made";

    // Every knob of a lower level costs at most what it does at the level above.
    const auto knobs = [](const Quality::Pipeline& level) {
        // Multisampling ranks above smoothed edges, and those above neither. Soft shadows and
        // shadow resolution count only where shadows are on. The lod bias is inverted because a
        // larger one is cheaper: 2 counts as 0.5, 1 as 1.
        return std::vector<float>{level->renderScale,
                                  level->multisampling > 1 ? 2.0f
                                  : level->smoothEdges     ? 1.0f
                                                           : 0,
                                  level->shadows ? static_cast<float>(level->shadowResolution) : 0,
                                  level->shadows && level->softShadows ? 1.0f : 0,
                                  level->lightShafts ? 1.0f : 0,
                                  static_cast<float>(level->causticLayers),
                                  level->fogRipples ? 1.0f : 0,
                                  1 / level->lodBias};
    };
    for (const auto& [lower, higher] :
         {std::pair(Quality::Low(), Quality::Middle()), std::pair(Quality::Middle(), Quality::High())}) {
        const std::vector<float> cheap = knobs(lower);
        const std::vector<float> dear = knobs(higher);
        for (std::size_t knob = 0; knob < cheap.size(); ++knob)
            EXPECT_LE(cheap[knob], dear[knob]) << lower->name << " against " << higher->name << ", knob " << knob;
        // Equal rows would pass the comparison above, so the two levels must differ in at least
        // one knob.
        EXPECT_NE(cheap, dear);
    }
    EXPECT_FALSE(Quality::Low()->lightShafts);
    for (const Quality::Pipeline& level : {Quality::Middle(), Quality::High()})
        EXPECT_TRUE(level->smoothEdges || level->multisampling > 1) << level->name << " draws stair-stepped edges";
}

} // namespace
} // namespace Vantor
