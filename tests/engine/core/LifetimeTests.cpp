/*
 * Records the order in which component hooks run and checks it against expected lists, then covers
 * what else depends on the life of an object: references, scenes, templates, shared assets, pools,
 * lookups and transforms. Witness and the smaller noters write into one journal; a test changes
 * objects, lets frames pass with Step and takes the journal, which empties it for the next
 * stretch. Some effects are immediate, such as the hooks caused by SetActive, while destruction is
 * finished in the following Step. The transform tests compare world values with placements
 * computed separately from the local ones.
 */
#include "engine/core/ObjectPool.h"
#include "support/GameTest.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

/// Writes its hooks into the journal, and runs `actions[hook]` in them.
template <int ORDER = 0>
class Witness final : public Component {
public:
    // The order is a template argument, so Witness<0> and Witness<1> are different classes; the
    // lookup test relies on that.
    static constexpr int EXECUTION_ORDER = ORDER;

    explicit Witness(std::string name) : _name(std::move(name)) {}

    std::map<std::string, std::function<void()>> actions;

private:
    // Writes the note before running the action, so whatever the action causes appears after its
    // hook in the journal. Asking contains first keeps hooks without an action from adding empty
    // entries to the map.
    void Note(const std::string& hook) {
        journal.push_back(hook + " " + _name);
        if (actions.contains(hook))
            actions[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string _name;
};

/// Notes its late update, which a class below it inherits without a word.
class LateNoter : public Component {
public:
    explicit LateNoter(std::string name) : _name(std::move(name)) {}

private:
    void OnLateUpdate() override { journal.push_back("late " + _name); }

    std::string _name;
};

class Inheritor final : public LateNoter {
public:
    using LateNoter::LateNoter;
};

/// Overrides a frame hook in public.
class FixedNoter final : public Component {
public:
    void OnFixedUpdate() override { journal.push_back("fixed"); }
};

using Lifetime = Tests::GameTest;

TEST_F(Lifetime, HooksWaitForTheWholeTreeAndRunInExecutionOrder) {
    const Template tree("Tree", [](Object& root) {
        root.Add<Witness<>>("first");
        root.AddChild("child").Add<Witness<-5>>("early");
        Object& hidden = root.AddChild("hidden");
        hidden.SetActive(false);
        hidden.Add<Witness<>>("hidden");
        root.AddChild("last").Add<Witness<>>("last");
        // The builder has already added components here, yet none has had a hook: they wait until
        // the tree is complete.
        EXPECT_THAT(journal, IsEmpty());
    });

    Object& root = tree.Instantiate();
    // Order -5 comes first though its component was added second; the three of order 0 keep the
    // order in which they were added. The hidden one is created but not enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("create early", "create first", "create hidden", "create last",
                                           "enable early", "enable first", "enable last"));
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("start early", "start first", "start last", "update early", "update first", "update last"));

    root.Destroy();
    Step();
    // Destroy lets the frame run its updates first. Then every disable precedes the first destroy,
    // and the hidden component is destroyed without a disable, since it was never enabled.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("update early", "update first", "update last", "disable early", "disable first",
                            "disable last", "destroy early", "destroy first", "destroy hidden", "destroy last"));
}

TEST_F(Lifetime, EachFrameHookRunsWhatOverridesItAtAnyDepth) {
    Object& object = NewObject();
    object.Add<Inheritor>("inherited");
    object.Add<FixedNoter>();
    object.Add<Witness<>>("witness");
    object.Add<LateNoter>("own");
    TakeJournal();
    Step(3);
    const std::vector<std::string> frames = TakeJournal();
    EXPECT_EQ(std::ranges::count(frames, "fixed"), 2) << "three frames of 1/60 s hold two fixed steps of 1/50 s";
    EXPECT_EQ(std::ranges::count(frames, "update witness"), 3);
    std::vector<std::string> late;
    std::ranges::copy_if(frames, std::back_inserter(late),
                         [](const std::string& note) { return note.starts_with("late"); });
    EXPECT_THAT(late,
                ElementsAre("late inherited", "late own", "late inherited", "late own", "late inherited", "late own"));
}

TEST_F(Lifetime, AComponentStartsOnceAndOnlyWhileActive) {
    Object& parent = NewObject();
    parent.AddChild("child").Add<Witness<>>("a");
    parent.SetActive(false);
    Step();
    // Hidden before its first frame, the component is enabled and disabled but not started; the
    // start waits for a frame in which it is active.
    EXPECT_THAT(TakeJournal(), ElementsAre("create a", "enable a", "disable a"));

    for (const bool active : {true, false, true})
        parent.SetActive(active);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("enable a", "disable a", "enable a", "start a", "update a"));

    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("disable a", "enable a", "update a"));
}

TEST_F(Lifetime, WhatAnUpdateMakesStartsBeforeTheFrameIsDrawn) {
    NewObject().Add<Witness<>>("maker").actions["update"] = [] { NewObject().Add<Witness<>>("made"); };
    TakeJournal();
    Step();
    // Made during the updates, the second component is still started in this frame but gets no
    // update in it.
    EXPECT_THAT(TakeJournal(), ElementsAre("start maker", "update maker", "create made", "enable made", "start made"));
}

TEST_F(Lifetime, AnObjectHiddenDuringCreationIsNeverEnabled) {
    Template("Tree", [](Object& root) {
        Object& child = root.AddChild("child");
        child.Add<Witness<>>("child");
        // Order -1 lets the filter's create hook run before the child's, though the child was
        // added first. The child, hidden by then, still gets create but no enable.
        root.Add<Witness<-1>>("filter").actions["create"] = [&child] { child.SetActive(false); };
    }).Instantiate();
    EXPECT_THAT(TakeJournal(), ElementsAre("create filter", "create child", "enable filter"));
}

TEST_F(Lifetime, ARefReadsNullFromTheEndOfTheFrameOfDestruction) {
    Object& parent = NewObject();
    const Ref child = parent.AddChild("child");
    const Ref other = NewObject();
    auto& witness = child->Add<Witness<>>("a");
    const Ref component = witness;
    // Runs while the frame is destroying things: the component is still reachable through its Ref,
    // destroying `other` here must take effect within the same Step, and destroying the parent
    // again must do nothing.
    witness.actions["destroy"] = [&] {
        EXPECT_TRUE(component);
        other->Destroy();
        parent.Destroy();
    };

    // Repeated and overlapping calls count once, and none acts immediately: the Ref still reads
    // true after them, and the journal shows a single destroy at the end.
    parent.Destroy();
    child->Destroy();
    parent.Destroy();
    EXPECT_TRUE(child);

    Step();
    EXPECT_FALSE(child || component || other);
    EXPECT_THROW(child->Name(), std::logic_error);
    EXPECT_EQ(std::ranges::count(journal, "destroy a"), 1);
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsHook) {
    NewObject().Add<Witness<>>("bad").actions["update"] = [] { throw std::runtime_error("oops"); };
    NewObject().Add<Witness<>>("good");
    Step(2);
    EXPECT_EQ(std::ranges::count(journal, "update good"), 2);
    // Two errors in two frames show that the throwing component keeps its updates; the one added
    // after it still gets its turn.
    EXPECT_THAT(TakeErrors(), ElementsAre("oops", "oops"));
}

TEST_F(Lifetime, APauseIsToldOnceAndStopsTheFrames) {
    NewObject().Add<Witness<>>("a");
    NewObject().Add<Witness<>>("off").SetEnabled(false);
    TakeJournal();
    host.SetPaused(true);
    host.SetPaused(true);
    Step(5);
    host.SetPaused(false);
    // No start or update appears, because the five steps run no frame while paused. The disabled
    // witness is told nothing.
    EXPECT_THAT(TakeJournal(), ElementsAre("pause a", "resume a"));
    EXPECT_EQ(Time::Now(TimeMode::Unscaled), 0);
}

TEST_F(Lifetime, ASceneIsHeldBackThenReplacesAllButTheKeptObjects) {
    Scenes::Register("Next", [](Object& root) { root.Add<Witness<>>("new"); });
    const Ref old = NewObject().Add<Witness<>>("old");
    const Ref kept = NewObject().AddChild("kept").Add<Witness<1>>("kept");
    Scenes::KeepAcrossScenes(kept->Object());

    const auto load = Scenes::LoadAsync("Next");
    load->SetAllowActivation(false);
    EXPECT_EQ(load->Progress(), 0);
    Step(10);
    // Held back, the load stops at 0.9 and stays undone; the new scene has had no hooks until
    // activation is allowed.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("create new")));

    load->SetAllowActivation(true);
    Step();
    // One frame does the whole change: the old scene is destroyed before the new one is created,
    // and the new one is already updated in that frame. Order 1 puts the kept witness after the
    // new one.
    EXPECT_THAT(TakeJournal(), ElementsAre("disable old", "destroy old", "create new", "enable new", "start new",
                                           "update new", "update kept"));
    EXPECT_TRUE(load->IsDone() && kept && !old);
    EXPECT_EQ(Scenes::CurrentName(), "Next");
}

TEST_F(Lifetime, ASceneThatCannotBeBuiltLeavesTheOldOne) {
    Scenes::Register("Broken", [](Object& root) {
        root.Add<Witness<>>("half");
        throw std::runtime_error("no room");
    });
    const Ref old = NewObject();
    // An unknown name fails in the call itself, whereas a builder that throws fails in a later
    // frame, is reported as an error and still leaves the load done.
    EXPECT_THROW(Scenes::LoadAsync("Unknown"), std::runtime_error);

    const auto load = Scenes::LoadAsync("Broken");
    Step(3);
    EXPECT_TRUE(load->IsDone() && old);
    EXPECT_THAT(TakeErrors(), ElementsAre("no room"));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Lifetime, ACloneIsBuiltAfreshByTheOriginalsTemplate) {
    Template::Register("Prefabs/Thing", [](Object& root) { root.AddChild("part"); });
    Object& original = Template::Load("Prefabs/Thing").Instantiate();
    original.FindByName("part")->SetName("changed");

    // The argument is the new parent, so the clone hangs below the original; hanging the original
    // below the clone would then close a circle, which is why SetParent throws. The builder runs
    // again, so the clone has a child called `part` despite the renaming.
    Object& clone = Template::Of(original).Instantiate(original);
    EXPECT_EQ(clone.Name(), "Thing");
    EXPECT_TRUE(clone.FindByName("part"));
    EXPECT_THROW(original.SetParent(clone), std::logic_error);
}

TEST_F(Lifetime, AnAssetIsSharedUntilNothingHoldsIt) {
    int made = 0;
    Resources::Register<int>("Number", [&] { return std::make_shared<int>(++made); });
    auto held = Resources::Load<int>("Number");
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::Load<int>("Number"), held);
    EXPECT_EQ(Resources::Load<float>("Number"), nullptr);

    held.reset();
    Resources::UnloadUnused();
    // A value of 2 shows that the maker ran again: with the last holder gone, UnloadUnused dropped
    // the first number.
    EXPECT_EQ(*Resources::Load<int>("Number"), 2);
}

TEST_F(Lifetime, APoolHandsOutReturnedInstancesThatStillExist) {
    ObjectPool<Component> pool([]() -> Component& { return NewObject().Add<Component>(); });
    const Ref first = pool.Rent();
    const Ref second = pool.Rent();
    pool.Return(*first);
    // A second return of the same instance must not count. Otherwise it would be in the pool
    // twice, and both calls of Rent below could hand it out.
    pool.Return(*first);
    pool.Return(*second);
    EXPECT_FALSE(first->IsActive());
    // Destroyed while it lies in the pool, this instance must be passed over, though it was
    // returned last.
    second->Object().Destroy();
    Step();

    EXPECT_EQ(&pool.Rent(), first.Get());
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(&pool.Rent(), first.Get());

    pool.Return(*first);
    pool.Clear();
    Step();
    EXPECT_FALSE(first);
}

TEST_F(Lifetime, AComponentIsFoundAsItsOwnClassOrAsABase) {
    Object& object = NewObject();
    auto& first = object.Add<Witness<>>("first");
    auto& later = object.Add<Witness<1>>("later");
    const Object& seen = object;
    EXPECT_EQ(seen.Find<Witness<1>>(), &later);
    EXPECT_EQ(seen.Find<const Witness<>>(), &first);
    EXPECT_EQ(seen.Find<Component>(), &first);
    EXPECT_EQ(seen.Find<Witness<2>>(), nullptr);
    EXPECT_THAT(seen.FindAll<const Witness<1>>(), ElementsAre(&later));
}

TEST_F(Lifetime, AChildIsPlacedInItsParentsSpace) {
    Transform& parent = NewObject().Transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    parent.SetLocalScale(Vec3(2));
    Transform& child = parent.Object().AddChild("child").Transform();

    child.SetLocalPosition({0, 1, 3});
    // Scaled by 2, the local point (0, 1, 3) is (0, 2, 6); the quarter turn about y makes it (6,
    // 2, 0), and the parent's place adds 10 to x.
    EXPECT_LT(glm::distance(child.Position(), Vec3(16, 2, 0)), 1e-5f) << "a right turn points forward along +x";
    child.SetPosition({10, 0, -4});
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    // The first number is w, so this is the identity: the child faces +z in the world in spite of
    // its parent's turn.
    child.SetRotation({1, 0, 0, 0});
    EXPECT_LT(glm::distance(child.Forward(), Vec3(0, 0, 1)), 1e-5f);
}

/// Where `object` puts a point of its own space, worked out from the local values alone.
glm::mat4 PlacementOf(const Object& object) {
    const Transform& transform = object.Transform();
    // Scales first, then turns, then moves; the parent's placement acts after that.
    const glm::mat4 own =
        glm::scale(glm::translate(glm::mat4(1), transform.LocalPosition()) * glm::mat4_cast(transform.LocalRotation()),
                   transform.LocalScale());
    return object.Parent() ? PlacementOf(*object.Parent()) * own : own;
}

// Multiplies the turns alone, parent on the left. Taking a rotation out of the full matrix would
// go wrong where uneven scales shear it.
Quat RotationOf(const Object& object) {
    const Quat own = object.Transform().LocalRotation();
    return object.Parent() ? RotationOf(*object.Parent()) * own : own;
}

/// Checks every world value of `transform` against its local values and those above it.
void ExpectPlaced(const Transform& transform, const std::string& when) {
    const glm::mat4 placement = PlacementOf(transform.Object());
    const Vec3 point(0.5f, -2, 1.5f);
    const auto at = [](const glm::mat4& matrix, Vec3 local) { return Vec3(matrix * glm::vec4(local, 1)); };
    EXPECT_LT(glm::distance(transform.Position(), Vec3(placement[3])), 1e-4f) << when;
    EXPECT_LT(glm::distance(transform.ToWorld(point), at(placement, point)), 1e-4f) << when;
    EXPECT_LT(glm::distance(transform.ToLocal(point), at(glm::inverse(placement), point)), 1e-4f) << when;
    EXPECT_LT(glm::distance(transform.ToLocal(transform.ToWorld(point)), point), 1e-4f) << when;
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_GT(std::abs(glm::dot(transform.Rotation(), RotationOf(transform.Object()))), 1 - 1e-5f) << when;
    Vec3 scale = transform.LocalScale();
    for (const Object* above = transform.Object().Parent(); above; above = above->Parent())
        scale *= above->Transform().LocalScale();
    EXPECT_LT(glm::distance(transform.Scale(), scale), 1e-5f) << when;
}

TEST_F(Lifetime, AChildsWorldPlaceFollowsEveryChangeAboveIt) {
    Transform& grandparent = NewObject().Transform();
    Transform& parent = grandparent.Object().AddChild("parent").Transform();
    Transform& child = parent.Object().AddChild("child").Transform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(glm::angleAxis(0.4f, Vec3(0, 0, 1)));
    child.SetLocalPosition({0, -1, 4});
    child.SetLocalScale({1, 2, 0.5f});

    const Quat tilt = glm::angleAxis(0.7f, glm::normalize(Vec3(1, 1, 0)));
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"the grandparent moves", [&] { grandparent.SetLocalPosition(Vec3(-3, 2, 7)); }},
        {"the grandparent turns", [&] { grandparent.SetLocalRotation(tilt); }},
        {"the grandparent grows unevenly", [&] { grandparent.SetLocalScale(Vec3(2, 0.5f, 3)); }},
        {"the parent is put somewhere", [&] { parent.SetPosition(Vec3(4, -1, 2)); }},
        {"the parent is turned", [&] { parent.SetRotation(glm::conjugate(tilt)); }},
        {"the parent shrinks", [&] { parent.SetLocalScale(Vec3(0.25f)); }},
        {"the child turns", [&] { child.SetLocalRotation(tilt); }},
        {"the child is put somewhere", [&] { child.SetPosition(Vec3(-5, 0, 1)); }},
    };
    for (const auto& [change, apply] : changes) {
        // Reading the world values before each change matters: if one were kept from this reading,
        // the check after the change would catch it as stale. The changes pile up, so the later
        // ones work below a turned and unevenly scaled grandparent.
        ExpectPlaced(child, "before " + change);
        apply();
        ExpectPlaced(child, "after " + change);
        ExpectPlaced(parent, "after " + change);
    }
    EXPECT_LT(glm::distance(child.Position(), Vec3(-5, 0, 1)), 1e-4f);
    EXPECT_GT(std::abs(glm::dot(parent.Rotation(), glm::conjugate(tilt))), 1 - 1e-5f);
}

TEST_F(Lifetime, AnObjectKeepsItsLocalPlaceUnderANewParent) {
    Transform& from = NewObject("from").Transform();
    from.SetLocalPosition({5, 0, 0});
    Transform& to = NewObject("to").Transform();
    to.SetLocalPosition({0, 0, -8});
    to.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
    to.SetLocalScale(Vec3(2));
    Transform& child = from.Object().AddChild("child").Transform();
    child.SetLocalPosition({1, 2, 3});
    Transform& grandchild = child.Object().AddChild("grandchild").Transform();
    grandchild.SetLocalPosition({0, 1, 0});
    ExpectPlaced(grandchild, "under the first parent");

    child.Object().SetParent(to.Object());
    ExpectPlaced(grandchild, "under the second parent");
    // Child and grandchild add up to (1, 3, 3) locally; doubled that is (2, 6, 6), the quarter
    // turn about x gives (2, -6, 6), and moving by -8 along z gives (2, -6, -2).
    EXPECT_LT(glm::distance(grandchild.Position(), Vec3(2, -6, -2)), 1e-4f);

    // A builder works before the tree has a parent, so what it reads of the world is relative to the tree's root.
    const Object& built = Template("Tree", [](Object& root) {
                              root.Transform().SetLocalPosition({0, 0, 1});
                              Transform& leaf = root.AddChild("leaf").Transform();
                              leaf.SetPosition(root.Transform().ToWorld({1, 0, 0}));
                              EXPECT_LT(glm::distance(leaf.Position(), Vec3(1, 0, 1)), 1e-5f);
                          }).Instantiate(to.Object());
    const Transform& leaf = built.Children()[0]->Transform();
    ExpectPlaced(leaf, "once the tree is under a parent");
    // The leaf's (1, 0, 1) within the tree is doubled to (2, 0, 2), turned to (2, -2, 0) and moved
    // to (2, -2, -8).
    EXPECT_LT(glm::distance(leaf.Position(), Vec3(2, -2, -8)), 1e-4f);
}

} // namespace
} // namespace Engine
