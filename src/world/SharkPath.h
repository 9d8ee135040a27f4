#pragma once

#include "data/master/SharkType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace Vantor {

/// A box in which sharks swim, axis-aligned in world space around its object's position; the object's rotation and
/// scale are ignored. It may be reserved for some species, or closed to some.
class SharkPath final : public Engine::Component {
public:
    struct Wiring {
        /// The species this path is reserved to; empty for an open path.
        std::vector<SharkType> explicitSharkTypes;
        /// The species an open path refuses.
        std::vector<SharkType> disabledSharkTypes;
        /// The corners, in metres from the object's position.
        Engine::Vec3 minPos{-10};
        Engine::Vec3 maxPos{10};
    };

    explicit SharkPath(Wiring wiring)
        : _explicitSharkTypes(std::move(wiring.explicitSharkTypes)),
          _disabledSharkTypes(std::move(wiring.disabledSharkTypes)), _minPos(wiring.minPos), _maxPos(wiring.maxPos) {}

    std::span<const SharkType> ExplicitSharkTypes() const { return _explicitSharkTypes; }
    std::span<const SharkType> DisabledSharkTypes() const { return _disabledSharkTypes; }
    Engine::Vec3 MinPos() const { return _minPos; }
    Engine::Vec3 MaxPos() const { return _maxPos; }
    /// In world space, bounds included. Fixed where the object was when the path joined the scene.
    Engine::Vec3 BoxMin() const { return _center - _halfSize; }
    Engine::Vec3 BoxMax() const { return _center + _halfSize; }

    /// The horizontal distance from `from` to the farthest corner of the box, in metres.
    float HorizontalReach(Engine::Vec3 from) const;
    /// A uniformly random point of the box: three draws, x, y and z.
    Engine::Vec3 SampleNextTargetPoint() const;
    /// A random point whose horizontal distance from `currentPos` exceeds the minimum; after 30 misses, a 31st draw
    /// untested.
    Engine::Vec3 SampleNextTargetPoint(Engine::Vec3 currentPos, float requiredHorizontalMinDistance) const;
    /// A point of the box within a unit of `currentPos + desiredDirection * stride` on each axis, or that point itself;
    /// false, with `result` at `currentPos`, when neither of those was found inside.
    bool TrySamplePoint(Engine::Vec3 currentPos, Engine::Vec3 desiredDirection, float stride,
                        Engine::Vec3& result) const;

private:
    void OnCreate() override;

    static bool IsInside(Engine::Vec3 pos, Engine::Vec3 min, Engine::Vec3 max);

    std::vector<SharkType> _explicitSharkTypes;
    std::vector<SharkType> _disabledSharkTypes;
    Engine::Vec3 _minPos;
    Engine::Vec3 _maxPos;
    Engine::Vec3 _halfSize{0};
    Engine::Vec3 _center{0};
};

} // namespace Vantor
