/*
 * Supplies the templates that `CanvasHelper` makes message boxes from. It is found through the
 * singleton's `Instance()`, so it must be created before the first box is opened.
 */
#pragma once

#include "engine/core/Template.h"
#include "framework/core/SingletonComponent.h"

namespace Vantor {

/// Holds the templates that message boxes are made from.
class MessageBoxProvider final : public SingletonComponent<MessageBoxProvider> {
public:
    struct Wiring {
        Engine::Template messageBoxOkTemplate;
        Engine::Template messageBoxOkCancelTemplate;
    };

    explicit MessageBoxProvider(Wiring wiring)
        : _messageBoxOkTemplate(std::move(wiring.messageBoxOkTemplate)),
          _messageBoxOkCancelTemplate(std::move(wiring.messageBoxOkCancelTemplate)) {}

    // `CanvasHelper` takes these two getters through one member pointer type, so their signatures
    // must stay alike.
    const Engine::Template& MessageBoxOk() const { return _messageBoxOkTemplate; }
    const Engine::Template& MessageBoxOkCancel() const { return _messageBoxOkCancelTemplate; }

private:
    Engine::Template _messageBoxOkTemplate;
    Engine::Template _messageBoxOkCancelTemplate;
};

} // namespace Vantor
