#pragma once

#include "engine/core/Component.h"
#include "framework/ui/ExecutionOrder.h"

#include <string>

namespace Vantor {

/// Fills its object's text from a key, once: a change of language reloads the scene. A key with no text gives none.
class LocalizedText final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::LOCALIZED_TEXT;

    explicit LocalizedText(std::string localizeKey) : _localizeKey(std::move(localizeKey)) {}

    const std::string& LocalizeKey() const { return _localizeKey; }

private:
    void OnCreate() override;

    std::string _localizeKey;
};

} // namespace Vantor
