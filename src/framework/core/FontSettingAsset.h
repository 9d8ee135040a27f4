#pragma once

#include <memory>

namespace Engine {
class Font;
}

namespace Vantor {

/// The fonts of one language: `Font` for plain UI texts and `SdfFont` for distance-field labels.
class FontSettingAsset {
public:
    FontSettingAsset(std::shared_ptr<Engine::Font> font, std::shared_ptr<Engine::Font> sdfFont)
        : _font(std::move(font)), _sdfFont(std::move(sdfFont)) {}

    const std::shared_ptr<Engine::Font>& Font() const { return _font; }
    const std::shared_ptr<Engine::Font>& SdfFont() const { return _sdfFont; }

private:
    std::shared_ptr<Engine::Font> _font;
    std::shared_ptr<Engine::Font> _sdfFont;
};

} // namespace Vantor
