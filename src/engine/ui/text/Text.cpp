/*
 * Turns a string into lines of glyph quads, and answers questions about carets and sizes from the
 * same layout. Work is put off until it is needed: queries go through `LayOut` or `Shape`, which
 * redo only what the recorded font, style or room no longer matches. Measuring and drawing share
 * `_layout` and `_fittedSize`, so a measurement voids the drawn layout until the next `LayOut`.
 * The layout's lengths are in ems and become local units when multiplied by `_fittedSize`.
 */
#include "engine/ui/text/Text.h"

#include "engine/core/Numeric.h"
#include "engine/core/Utf8.h"
#include "engine/ui/paint/GlyphAtlas.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// The same for every font, so that a line keeps its height when a fallback font joins in.
constexpr float LINE_HEIGHT_EMS = 1.36f;
// At size 40 and normal spacing a line is 54.4 high, so its baseline lies 27.2 + 14.4 = 41.6 below
// its top.
constexpr float BASELINE_BELOW_MIDDLE_EMS = 0.36f;

constexpr float UNBOUNDED = std::numeric_limits<float>::max();
/// Keeps rounding from making a text too large for a rectangle that was made to fit it.
constexpr float TOLERANCE = 0.01f;

} // namespace

void Text::SetValue(std::string_view value) {
    // Setting the same value again keeps the characters' colours and the layout.
    if (value == _value)
        return;
    _value = value;
    _codePoints = Utf8::Decode(value);
    _characterColors.clear();
    // None of these records holds the text itself, so without the resets the old text's layout
    // would pass for the new one's.
    _shapedWith.reset();
    _laidOutFor.reset();
    _measuredFor.reset();
}

bool Text::IsCharacterVisible(int index) {
    // Visibility depends on glyphs alone, so shaping is enough and no wrapping is done.
    Shape();
    return _layout.Characters()[index].IsVisible();
}

void Text::SetCharacterColors(int index, const QuadColors& colors) {
    const Engine::Color white(1);
    // Only the first call after a new value adds elements; later ones find the size right and keep
    // the colours already set.
    _characterColors.resize(_codePoints.size(), {white, white, white, white});
    _characterColors.at(index) = colors;
}

float Text::FittedSize() {
    LayOut();
    return _fittedSize;
}

int Text::LineCount() {
    LayOut();
    return static_cast<int>(_layout.Lines().size());
}

Rect Text::CaretAt(int index) {
    LayOut();
    const auto lines = _layout.Lines();
    // The last line that begins at or before `index`. With lines beginning at 0, 5 and 9, index 5
    // gives the second, so a caret at a wrap stands at the start of the new line.
    const auto line = std::ranges::upper_bound(lines, index, {}, &TextLayout::Line::begin) - 1;
    float x = 0;
    // At a line's start the character before is on another line, or does not exist.
    if (index > line->begin) {
        const TextLayout::Character& before = _layout.Characters()[index - 1];
        x = before.x + before.advance;
    }
    const Vec2 top = LineCorner(line - lines.begin()) + Vec2(x * _fittedSize, 0);
    return {top - Vec2(0, LineHeight()), top};
}

int Text::IndexAt(Vec2 localPoint) {
    LayOut();
    const auto lines = _layout.Lines();
    const int lastLine = static_cast<int>(lines.size()) - 1;
    const int number = std::clamp(Truncate((LineCorner(0).y - localPoint.y) / LineHeight()), 0, lastLine);
    const float x = (localPoint.x - LineCorner(number).x) / _fittedSize;

    // The place after a line's last character belongs to the next line.
    const int last = number == lastLine ? lines[number].end : lines[number].end - 1;
    int index = lines[number].begin;
    // Passes a character once the point is beyond its middle. One at 1.0 with advance 0.5 is
    // passed for x = 1.3, but not for 1.2.
    while (index < last && _layout.Characters()[index].x + _layout.Characters()[index].advance / 2 < x)
        ++index;
    return index;
}

float Text::PreferredHeight(float width) {
    const Conditions conditions{_style, _style.font->Revision(), {width, UNBOUNDED}};
    if (_measuredFor != conditions) {
        // Measures at the style's full size, without best fit. `WrapAt` must come before
        // `LineHeight`, which reads the size it sets.
        WrapAt(_style.size, conditions.room);
        _measuredFor = conditions;
        _measuredHeight = LineHeight() * static_cast<float>(_layout.Lines().size());
    }
    return _measuredHeight;
}

void Text::PopulateMesh(UiMesh& mesh, const PaintContext& context) {
    LayOut();
    mesh.isText = true;
    for (std::size_t number = 0; number < _layout.Lines().size(); ++number) {
        const Vec2 corner = LineCorner(number);
        // A line fades as it slides out of a mask, which leaves no slivers of glyphs at the edge.
        const float inView =
            std::min(corner.y, context.visible.max.y) - std::max(corner.y - LineHeight(), context.visible.min.y);
        // A line is gone below 30% in view and full above 90%; at half it has about a quarter of
        // its alpha. A negative overlap also gives 0.
        const Engine::Color color = Color() * Vec4(1, 1, 1, glm::smoothstep(0.3f, 0.9f, inView / LineHeight()));
        if (!(color.a > 0))
            continue;
        const float baseline = corner.y - LineHeight() / 2 - BASELINE_BELOW_MIDDLE_EMS * _fittedSize;

        for (int index = _layout.Lines()[number].begin; index < _layout.Lines()[number].end; ++index) {
            const TextLayout::Character& character = _layout.Characters()[index];
            QuadColors colors;
            for (std::size_t i = 0; i < colors.size(); ++i)
                colors[i] = _characterColors.empty() ? color : color * _characterColors[index][i];
            for (const TextLayout::PlacedGlyph& placed : _layout.GlyphsOf(character)) {
                const auto entry = context.glyphs.Find(placed.glyph);
                // Positions come from the layout, so a glyph without an entry leaves a gap and
                // moves nothing else.
                if (!entry)
                    continue;
                const Vec2 pen = Vec2(corner.x + character.x * _fittedSize, baseline) + placed.offset * _fittedSize;
                mesh.AddQuad({pen + entry->area.min * _fittedSize, pen + entry->area.max * _fittedSize}, entry->uv,
                             colors);
            }
        }
    }
}

void Text::Shape() {
    const std::pair font(_style.font->Id(), _style.font->Revision());
    // An empty record differs from every font, so the first call and the one after a new value
    // both shape.
    if (std::exchange(_shapedWith, font) != font) {
        _layout.SetText(_codePoints, *_style.font);
        _laidOutFor.reset();
    }
}

bool Text::WrapAt(float size, Vec2 room) {
    Shape();
    // The lines and the size are about to be overwritten, so whatever was laid out before no
    // longer stands.
    _laidOutFor.reset();
    _fittedSize = size;
    const float width = _style.wrap == TextWrap::None ? UNBOUNDED : room.x / size;
    const bool keptWordsWhole = _style.wrap == TextWrap::Even ? _layout.WrapEvenly(width) : _layout.Wrap(width);
    // Without wrapping, the width is still checked against the room, which lets best fit shrink a
    // long single line.
    return keptWordsWhole && _layout.Width() * size <= room.x + TOLERANCE &&
           LineHeight() * static_cast<float>(_layout.Lines().size()) <= room.y + TOLERANCE;
}

void Text::LayOut() {
    const Conditions conditions{_style, _style.font->Revision(), RectTransform().LocalRect().Size()};
    if (_laidOutFor == conditions)
        return;

    constexpr float SHRINK_STEP = 0.96f;
    float size = _style.size;
    // The wrap in the condition runs at least once, and the last size tried stays even if it does
    // not fit. From 40 it tries 40, 38.4, 36.86 and so on, down to exactly 20.
    while (!WrapAt(size, conditions.room) && _style.bestFit && size > _style.size / 2)
        size = std::max(size * SHRINK_STEP, _style.size / 2);
    // Recorded last, since each `WrapAt` clears it.
    _laidOutFor = conditions;
}

float Text::LineHeight() const {
    return _fittedSize * LINE_HEIGHT_EMS * _style.lineSpacing;
}

Vec2 Text::LineCorner(std::size_t line) const {
    const Vec2 anchor = RectTransform().LocalRect().At(_style.alignment);
    // With three lines centred on the anchor this is 1.5, so their tops lie at 1.5, 0.5 and -0.5
    // line heights from it.
    const float linesAbove = static_cast<float>(_layout.Lines().size()) * (1 - _style.alignment.y);
    return {anchor.x - _layout.Lines()[line].width * _fittedSize * _style.alignment.x,
            anchor.y + (linesAbove - static_cast<float>(line)) * LineHeight()};
}

} // namespace Engine
