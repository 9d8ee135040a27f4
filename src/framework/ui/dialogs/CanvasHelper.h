#pragma once

#include "framework/ui/dialogs/MessageBox.h"
#include "framework/ui/stack/CanvasStack.h"

#include <concepts>
#include <string_view>

/// Opens screens on a stack. A screen that has left its stack has none to give: with a null stack, each of these opens
/// nothing and returns null.
namespace Vantor::CanvasHelper {

using Text = std::string_view;
using Result = const Engine::Callback<>&;

template <std::derived_from<StackableCanvas> T>
T* PushCanvas(CanvasStack* stack, T& canvas) {
    return stack ? &static_cast<T&>(stack->Push(canvas)) : nullptr;
}

template <std::derived_from<StackableCanvas> T>
T* PushCanvasTemplate(CanvasStack* stack, const Engine::Template& canvasTemplate) {
    return stack ? PushCanvas(stack, canvasTemplate.Instantiate(stack->RootTransform().Object()).Get<T>()) : nullptr;
}

template <std::derived_from<StackableCanvas> T>
T* PushCanvasTemplate(CanvasStack* stack, std::string_view resourcePath) {
    return PushCanvasTemplate<T>(stack, Engine::Template::Load(resourcePath));
}

// A form without captions uses the usual ones, and a form without a title shows none.
MessageBox* OpenMessageBoxOk(CanvasStack* stack, Text title, Text body, Text okText, Result onOk);
MessageBox* OpenMessageBoxOk(CanvasStack* stack, Text title, Text body, Result onOk);
MessageBox* OpenMessageBoxOk(CanvasStack* stack, Text body, Result onOk);
MessageBox* OpenMessageBoxOkWithKey(CanvasStack* stack, Text titleKey, Text bodyKey, Result onOk);
MessageBox* OpenMessageBoxOkWithKey(CanvasStack* stack, Text bodyKey, Result onOk);

MessageBox* OpenMessageBoxOkCancel(CanvasStack* stack, Text title, Text body, Text okText, Text cancelText, Result onOk,
                                   Result onCancel);
MessageBox* OpenMessageBoxOkCancel(CanvasStack* stack, Text title, Text body, Result onOk, Result onCancel);
MessageBox* OpenMessageBoxOkCancel(CanvasStack* stack, Text body, Result onOk, Result onCancel);
MessageBox* OpenMessageBoxOkCancelWithKey(CanvasStack* stack, Text titleKey, Text bodyKey, Result onOk,
                                          Result onCancel);
MessageBox* OpenMessageBoxOkCancelWithKey(CanvasStack* stack, Text bodyKey, Result onOk, Result onCancel);

} // namespace Vantor::CanvasHelper
