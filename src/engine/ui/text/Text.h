#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

#include <optional>
#include <string>

namespace Engine {

enum class TextWrap {
    None,
    Fill,
    /// A short text gets lines of about equal length, which suits it when it is centred.
    Even,
};

struct TextStyle {
    std::shared_ptr<Font> font;
    /// Canvas units to the em.
    float size = 40;
    /// Times the usual distance between lines.
    float lineSpacing = 1;
    /// Where the text sits in its rectangle: x 0 left to 1 right, y 0 bottom to 1 top.
    Vec2 alignment{0.5f};
    TextWrap wrap = TextWrap::Fill;
    /// Shrinks the text, to no less than half its size, until it fits its rectangle with no word split.
    bool bestFit = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text drawn from distance fields, exactly as it is given: nothing in it is read as markup.
/// Characters are counted in code points.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& Value() const { return _value; }
    /// A new value resets the characters' colours.
    void SetValue(std::string_view value);

    TextStyle& Style() { return _style; }

    int CharacterCount() const { return static_cast<int>(_codePoints.size()); }
    /// False for white space.
    bool IsCharacterVisible(int index);
    /// Multiplies the text's colour at the corners of one character.
    void SetCharacterColors(int index, const QuadColors& colors);

    // The next four are in local units, and as of the canvas's last layout.

    /// The size that it is drawn at, after best fit.
    float FittedSize();
    int LineCount();
    /// A line-high rectangle without width, before the character `index` or, for the count, after the last.
    Rect CaretAt(int index);
    /// The caret position nearest to a point.
    int IndexAt(Vec2 localPoint);

    float PreferredHeight(float width) override;
    void PopulateMesh(UiMesh& mesh, const PaintContext& context) override;

protected:
    explicit Text(TextStyle style) : _style(std::move(style)) {}

private:
    /// What a layout was made for.
    struct Conditions {
        TextStyle style;
        int fontRevision;
        Vec2 room;

        bool operator==(const Conditions&) const = default;
    };

    void Shape();
    /// Wraps at one size, and answers whether the text then fits.
    bool WrapAt(float size, Vec2 room);
    void LayOut();
    float LineHeight() const;
    /// The left end of a line, at its top.
    Vec2 LineCorner(std::size_t line) const;

    std::string _value;
    std::u32string _codePoints;
    /// Empty until one is set.
    std::vector<QuadColors> _characterColors;
    TextStyle _style;

    TextLayout _layout;
    float _fittedSize = 0;
    std::optional<std::pair<std::uint32_t, int>> _shapedWith;
    std::optional<Conditions> _laidOutFor;
    std::optional<Conditions> _measuredFor;
    float _measuredHeight = 0;
};

/// The two kinds of label that the game tells apart. They look and work alike.
class PlainText final : public Text {
public:
    explicit PlainText(TextStyle style) : Text(std::move(style)) {}
};

class SdfText final : public Text {
public:
    explicit SdfText(TextStyle style) : Text(std::move(style)) {}
};

} // namespace Engine
