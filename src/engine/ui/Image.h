#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace Engine {

/// A sprite stretched over its rectangle, sliced when it has a border. Without a sprite, a plain colour.
class Image final : public Graphic {
public:
    struct Options {
        std::shared_ptr<const Engine::Sprite> sprite;
        Engine::Color color{1};
        /// How much larger than in the sprite its border is drawn.
        float borderScale = 1;
        /// Fits the sprite into the rectangle instead of stretching it.
        bool preservesAspect = false;
    };

    explicit Image(Options options);

    const std::shared_ptr<const Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite) { _sprite = std::move(sprite); }

    /// How much of it is shown from the left, 0 to 1. A sliced sprite keeps both its ends, and so is never narrower
    /// than it is high.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

    void PopulateMesh(UiMesh& mesh, const PaintContext& context) override;

private:
    void AddSlices(UiMesh& mesh, const Rect& area) const;

    std::shared_ptr<const Engine::Sprite> _sprite;
    float _borderScale;
    bool _preservesAspect;
    float _fillAmount = 1;
};

/// A whole texture stretched over its rectangle; nothing while it has none.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Engine::Texture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Engine::Texture> texture) { _texture = std::move(texture); }

    void PopulateMesh(UiMesh& mesh, const PaintContext& context) override;

private:
    std::shared_ptr<const Engine::Texture> _texture;
};

} // namespace Engine
