/*
 * Creates the basic pieces of a screen, with AddRect as the common root: it adds the child and its
 * RectTransform, and the other builders put an image, a stack or a text on that object. Sprites
 * and the font come from KitAssets, which must therefore be registered first. Paragraphs also get
 * a component that corrects their alignment after layout.
 */
#include "content/kit/Elements.h"

#include "content/kit/KitAssets.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/text/LocalizedText.h"

namespace Vantor {
namespace {

using namespace Engine;

class ParagraphAlignment final : public Component {
public:
    /// After the layout, which decides the number of lines.
    static constexpr int EXECUTION_ORDER = Canvas::EXECUTION_ORDER + 1;

    explicit ParagraphAlignment(Text& text) : _text(text) {}

private:
    static constexpr int MOST_CENTRED_LINES = 5;

    // Checked in every frame, because a new text or another width can change the number of lines.
    // Five lines are still centred, and a sixth moves the text to the left.
    void OnLateUpdate() override { _text.Style().alignment.x = _text.LineCount() > MOST_CENTRED_LINES ? 0 : 0.5f; }

    Text& _text;
};

TextWrap WrapFor(TextFit fit) {
    switch (fit) {
    case TextFit::Line:
        return TextWrap::None;
    case TextFit::Lines:
        return TextWrap::Fill;
    case TextFit::EvenLines:
    case TextFit::Paragraph:
        return TextWrap::Even;
    }
    return TextWrap::Fill;
}

// Scales the sprite's border so that its corners come out at `radius`: a border of 80 and a radius
// of 40 give 0.5. The border must not be 0. Its x stands for all four sides, which KitAssets loads
// with one value.
Image::Options Rounded(std::string_view sprite, const Color& color, float radius) {
    auto shape = KitAssets::Sprite(sprite);
    return {.sprite = shape, .color = color, .borderScale = radius / shape->border.x};
}

} // namespace

Object& AddRect(Object& parent, std::string name, const Placement& placement) {
    Object& object = parent.AddChild(std::move(name));
    object.Add<RectTransform>(placement);
    return object;
}

Object& AddColumn(Object& parent, std::string name, const Stack::Options& options, const Placement& placement) {
    return AddRect(parent, std::move(name), placement).Add<Column>(options).Object();
}

Object& AddRow(Object& parent, std::string name, const Stack::Options& options, const Placement& placement) {
    return AddRect(parent, std::move(name), placement).Add<Row>(options).Object();
}

Image& AddShape(Object& parent, std::string name, const Color& color, float radius, const Placement& placement) {
    return AddRect(parent, std::move(name), placement)
        .Add<Image>(radius > 0 ? Rounded("shapes/round", color, radius) : Image::Options{.color = color});
}

void AddRim(Object& shape, float radius) {
    // Floating keeps the rim out of the shape's own layout, such as the column on a sheet's panel,
    // where it would otherwise take up a slot.
    Object& rim = AddRect(shape, "rim", {.floats = true});
    rim.Add<Image>(Rounded("shapes/rim", Theme::RIM, radius));
    rim.Add<Gradient>(Color(1), Color(1, 1, 1, 0.45f));
}

Image& AddPicture(Object& parent, std::string name, std::string_view sprite, const Placement& placement,
                  const Color& tint) {
    return AddRect(parent, std::move(name), placement)
        .Add<Image>(Image::Options{.sprite = KitAssets::Sprite(sprite), .color = tint, .preservesAspect = true});
}

TextWidget AddText(Object& parent, std::string name, const TextOptions& options) {
    const bool isLine = options.fit == TextFit::Line;
    Object& object = AddRect(parent, std::move(name), options.placement);
    auto& text = object.Add<SdfText>(TextStyle{.font = KitAssets::Font(),
                                               .size = options.size,
                                               .lineSpacing = isLine ? 1 : 1.08f,
                                               .alignment = options.alignment,
                                               .wrap = WrapFor(options.fit),
                                               .bestFit = isLine});
    text.SetColor(options.color);
    if (options.fit == TextFit::Paragraph)
        object.Add<ParagraphAlignment>(text);
    // Without a key nothing here supplies the words, and the caller sets them through the returned
    // widget.
    if (!options.key.empty())
        object.Add<LocalizedText>(std::string(options.key));
    return {text, object.Add<Label>()};
}

} // namespace Vantor
