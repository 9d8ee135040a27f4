#pragma once

#include "content/kit/Theme.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stack.h"
#include "framework/ui/text/Label.h"

#include <string>
#include <string_view>

// What screens are drawn with. Each function adds a named child to `parent`; by default it fills the parent, or its
// slot in a row or a column.
namespace Vantor {

using Engine::Placement;

inline constexpr Engine::Vec2 CENTER{0.5f, 0.5f};

Engine::Object& AddRect(Engine::Object& parent, std::string name, const Placement& placement = {});
Engine::Object& AddColumn(Engine::Object& parent, std::string name, const Engine::Stack::Options& options,
                          const Placement& placement = {});
Engine::Object& AddRow(Engine::Object& parent, std::string name, const Engine::Stack::Options& options,
                       const Placement& placement = {});

/// A rectangle of one colour, with round corners when `radius` is above 0.
Engine::Image& AddShape(Engine::Object& parent, std::string name, const Engine::Color& color, float radius,
                        const Placement& placement = {});
/// A thin bright edge around `shape`.
void AddRim(Engine::Object& shape, float radius);

/// A sprite in its own proportions.
Engine::Image& AddPicture(Engine::Object& parent, std::string name, std::string_view sprite, const Placement& placement,
                          const Engine::Color& tint = Engine::Color(1));

enum class TextFit {
    /// One line, shrunk until it fits.
    Line,
    /// As many lines as it takes, each filled before the next, as a field being typed into wants.
    Lines,
    /// As many lines as it takes, of about one length, so that no line ends in a lone word or character.
    EvenLines,
    /// Centred while it is short, and aligned to the left when it is long.
    Paragraph,
};

struct TextOptions {
    /// For a text that never changes; any other is set by its screen.
    std::string_view key;
    float size = Theme::TEXT_BODY;
    Engine::Color color = Theme::TEXT;
    Engine::Vec2 alignment = CENTER;
    TextFit fit = TextFit::Line;
    Placement placement;
};

/// Converts to whichever of the two a component is wired to.
struct TextWidget {
    Engine::SdfText& text;
    Label& label;

    operator Engine::SdfText&() const { return text; }
    operator Label&() const { return label; }
};

TextWidget AddText(Engine::Object& parent, std::string name, const TextOptions& options);

} // namespace Vantor
