/*
 * Holds a list of style overrides, each for a set of languages, and applies at most one of them
 * when the component is created. Optional fields keep "not given" apart from any real value.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/core/Language.h"
#include "framework/ui/ExecutionOrder.h"

#include <optional>
#include <vector>

namespace Engine {
class Text;
}

namespace Vantor {

/// Adjusts its object's text for the current language, once.
class LocalizedTextSetting final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::LOCALIZED_TEXT_SETTING;

    /// What is not given stays as the template has it.
    struct OverrideSetting {
        // An empty list matches no language, so such a setting is never chosen.
        std::vector<LanguageType> targetLanguages;
        std::optional<int> fontSize;
        std::optional<float> lineSpace;
        std::optional<bool> bestFit;

        const std::vector<LanguageType>& TargetLanguage() const { return targetLanguages; }
        bool OverwriteFontSize() const { return fontSize.has_value(); }
        // The fallback counts only for a caller that has not asked OverwriteFontSize() first; the
        // same goes for the other two values.
        int FontSize() const { return fontSize.value_or(20); }
        bool OverwriteLineSpace() const { return lineSpace.has_value(); }
        float LineSpace() const { return lineSpace.value_or(1); }
        bool OverwriteBestFit() const { return bestFit.has_value(); }
        bool BestFit() const { return bestFit.value_or(false); }

        bool IsMatched(LanguageType language) const;
    };

    explicit LocalizedTextSetting(std::vector<OverrideSetting> settings) : _settings(std::move(settings)) {}

    /// The first for the current language, or null.
    const OverrideSetting* FindCurrentSetting() const;

private:
    void OnCreate() override;
    void ApplyTextSetting(const OverrideSetting& setting) const;
    static void OverwriteTextSetting(Engine::Text& text, const OverrideSetting& setting);

    // Order matters: when two settings list the same language, the earlier one wins whole, and the
    // later one does not fill its gaps.
    std::vector<OverrideSetting> _settings;
};

} // namespace Vantor
