/*
 * Compares the current language with the target when the component is created, and sets its object
 * active or inactive to suit. Nothing here runs again later, so the outcome stands until something
 * else changes the object.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/core/Providers.h"
#include "framework/ui/ExecutionOrder.h"

namespace Vantor {

/// Shows its object for one language.
class LanguageFilter final : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::LANGUAGE_FILTER;

    /// What becomes of the object in any other language.
    enum class MismatchedBehaviour { Deactivate = 0, Keep = 1 };

    explicit LanguageFilter(LanguageType targetLanguage = LanguageType::Japanese,
                            MismatchedBehaviour mismatchedBehaviour = MismatchedBehaviour::Deactivate)
        : _targetLanguage(targetLanguage), _mismatchedBehaviour(mismatchedBehaviour) {}

private:
    void OnCreate() override {
        // A match activates the object under either behaviour. Keep matters only on a mismatch,
        // where it leaves the object as it was.
        if (LanguageProvider::CurrentLanguage() == _targetLanguage)
            Object().SetActive(true);
        else if (_mismatchedBehaviour == MismatchedBehaviour::Deactivate)
            Object().SetActive(false);
    }

    LanguageType _targetLanguage;
    MismatchedBehaviour _mismatchedBehaviour;
};

} // namespace Vantor
