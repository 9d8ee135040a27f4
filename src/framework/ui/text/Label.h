#pragma once

#include "engine/core/Object.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/ExecutionOrder.h"

#include <string>
#include <string_view>

namespace Vantor {

/// The plain text of `object` or else its distance-field text; null when it has neither.
Engine::Text* FindTextComponent(const Engine::Object& object);

/// One way to whichever kind of text its object has. With neither, it reads as empty and ignores what is written.
class Label final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::LABEL;

    enum class TextType { None = 0, UiText = 1, SdfText = 2 };

    TextType Type() const;

    std::string Text() const { return _text ? _text->Value() : ""; }
    void SetText(std::string_view text);

private:
    void OnCreate() override { _text = FindTextComponent(Object()); }

    Engine::Text* _text = nullptr;
};

} // namespace Vantor
