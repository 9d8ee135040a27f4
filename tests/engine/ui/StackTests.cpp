#include "engine/core/Object.h"
#include "engine/ui/Stack.h"
#include "support/GameTest.h"

#include <vector>

namespace Engine {
namespace {

/// Content of a fixed height, which may take up a column's slack.
class Block final : public Component, public ILayoutElement {
public:
    Block(float height, bool flexible) : _height(height), _flexible(flexible) {}

    float PreferredHeight(float) override { return _height; }
    bool IsFlexible() const override { return _flexible; }

private:
    float _height;
    bool _flexible;
};

struct Child {
    float height;
    bool flexible;
};

class Columns : public Tests::GameTest {
protected:
    /// The heights that a column of `children`, with 10 between them, gives them in an area `height` high.
    static std::vector<float> Heights(const std::vector<Child>& children, float height) {
        Object& object = NewObject();
        object.Add<RectTransform>();
        auto& column = object.Add<Column>(Stack::Options{.spacing = 10});
        for (const Child& child : children) {
            Object& rect = object.AddChild("child");
            rect.Add<RectTransform>();
            rect.Add<Block>(child.height, child.flexible);
        }
        std::vector<float> heights;
        float top = height;
        for (const Stack::Slot& slot : column.Arrange({.max = {100, height}})) {
            EXPECT_FLOAT_EQ(slot.area.max.y, top);
            top = slot.area.min.y - 10;
            heights.push_back(slot.area.Size().y);
        }
        return heights;
    }
};

TEST_F(Columns, ShareSlackAmongTheFlexibleAndCutTheTallestWhenThereIsTooLittleRoom) {
    using testing::ElementsAre;
    using testing::FloatEq;
    // Room to spare goes evenly to the flexible children.
    EXPECT_THAT(Heights({{20, false}, {30, true}, {40, true}}, 130), ElementsAre(20, FloatEq(40), FloatEq(50)));
    // Too little: a short flexible paragraph keeps its lines, and the long one beside it gives up the rest.
    EXPECT_THAT(Heights({{20, false}, {30, true}, {5000, true}}, 230), ElementsAre(20, FloatEq(30), FloatEq(160)));
    // Two that both ask for more than half share what there is.
    EXPECT_THAT(Heights({{300, true}, {500, true}, {50, true}}, 420), ElementsAre(FloatEq(175), FloatEq(175), 50));
    // With no room at all, they shrink to nothing rather than below it.
    EXPECT_THAT(Heights({{100, false}, {30, true}, {40, true}}, 50), ElementsAre(100, 0, 0));
}

} // namespace
} // namespace Engine
