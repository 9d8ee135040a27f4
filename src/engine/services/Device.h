#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Engine {

enum class SystemLanguage {
    Other,
    /// Chinese, with no sign of which script.
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};

enum class GraphicsTier { Low = 1, Middle = 2, Top = 3 };

class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    virtual SystemLanguage Language() const = 0;
    virtual Engine::GraphicsTier GraphicsTier() const = 0;

    /// The size that the game draws at and that touches are measured in.
    virtual Size Resolution() const = 0;
    /// Draws at another size from now on, stretched over the same screen.
    virtual void SetResolution(Size resolution) = 0;
    /// Dots per inch at the screen's native resolution; 0 when the device does not know.
    virtual float Dpi() const = 0;
    /// The part of the screen that no notch or system bar covers, in pixels of `Resolution`.
    virtual Rect SafeArea() const = 0;
};

} // namespace Engine
