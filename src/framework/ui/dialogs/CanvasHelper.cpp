/*
 * Builds message boxes and pushes them on a stack. The shorter forms add an empty title, the usual
 * captions or texts looked up by key, then pass on to the fullest form, which ends in `Open`.
 * `Open` makes the box from the provider's template, fills it in and pushes it, so a
 * `MessageBoxProvider` must exist by then.
 */
#include "framework/ui/dialogs/CanvasHelper.h"

#include "framework/core/Providers.h"
#include "framework/ui/dialogs/MessageBoxProvider.h"

#include <stdexcept>

namespace Vantor::CanvasHelper {
namespace {

// Points at the static function, not at a provider, so texts come from whichever provider is
// registered at the time of the call.
constexpr auto Find = TextProvider::Find;

// Holds views, not copies. Those made from `Find` look into temporary strings that live until the
// calling return statement is done, so they must not be kept beyond `Open`.
struct Texts {
    Text title, body, ok, cancel;
};

using Kind = const Engine::Template& (MessageBoxProvider::*)() const;

// `kind` is the provider's getter for the wanted template, which lets both sorts of box share this
// code.
MessageBox* Open(CanvasStack* stack, Kind kind, const Texts& texts, Result onOk, Result onCancel) {
    // Checked first, so that without a stack no box is created and a missing provider doesn't
    // throw.
    if (!stack)
        return nullptr;
    const MessageBoxProvider* provider = MessageBoxProvider::Instance();
    if (!provider)
        throw std::logic_error("A message box needs the MessageBoxProvider");

    auto& box = (provider->*kind)().Instantiate().Get<MessageBox>();
    // The texts have to be set after the box's `OnCreate`, which blanks all four.
    box.SetTitle(texts.title);
    box.SetBody(texts.body);
    box.SetOkText(texts.ok);
    box.SetCancelText(texts.cancel);
    // The box keeps its own copies, set before the push so that they are in place when it opens.
    box.OnOk = onOk;
    box.OnCancel = onCancel;
    return PushCanvas(stack, box);
}

} // namespace

MessageBox* OpenMessageBoxOk(CanvasStack* stack, Text title, Text body, Text okText, Result onOk) {
    // The cancel caption is left out and so is empty, and the cancel callback is an empty one.
    return Open(stack, &MessageBoxProvider::MessageBoxOk, {title, body, okText}, onOk, {});
}

MessageBox* OpenMessageBoxOk(CanvasStack* stack, Text title, Text body, Result onOk) {
    return OpenMessageBoxOk(stack, title, body, Find(TextKey::UI_MESSAGE_BOX_OK), onOk);
}

MessageBox* OpenMessageBoxOk(CanvasStack* stack, Text body, Result onOk) {
    // The empty title makes `SetTitle` hide the title's frame.
    return OpenMessageBoxOk(stack, "", body, onOk);
}

MessageBox* OpenMessageBoxOkWithKey(CanvasStack* stack, Text titleKey, Text bodyKey, Result onOk) {
    // With the default text provider, the box shows the keys themselves.
    return OpenMessageBoxOk(stack, Find(titleKey), Find(bodyKey), onOk);
}

MessageBox* OpenMessageBoxOkWithKey(CanvasStack* stack, Text bodyKey, Result onOk) {
    return OpenMessageBoxOk(stack, Find(bodyKey), onOk);
}

MessageBox* OpenMessageBoxOkCancel(CanvasStack* stack, Text title, Text body, Text okText, Text cancelText, Result onOk,
                                   Result onCancel) {
    return Open(stack, &MessageBoxProvider::MessageBoxOkCancel, {title, body, okText, cancelText}, onOk, onCancel);
}

MessageBox* OpenMessageBoxOkCancel(CanvasStack* stack, Text title, Text body, Result onOk, Result onCancel) {
    return OpenMessageBoxOkCancel(stack, title, body, Find(TextKey::UI_MESSAGE_BOX_OK),
                                  Find(TextKey::UI_MESSAGE_BOX_CANCEL), onOk, onCancel);
}

MessageBox* OpenMessageBoxOkCancel(CanvasStack* stack, Text body, Result onOk, Result onCancel) {
    return OpenMessageBoxOkCancel(stack, "", body, onOk, onCancel);
}

MessageBox* OpenMessageBoxOkCancelWithKey(CanvasStack* stack, Text titleKey, Text bodyKey, Result onOk,
                                          Result onCancel) {
    return OpenMessageBoxOkCancel(stack, Find(titleKey), Find(bodyKey), onOk, onCancel);
}

MessageBox* OpenMessageBoxOkCancelWithKey(CanvasStack* stack, Text bodyKey, Result onOk, Result onCancel) {
    return OpenMessageBoxOkCancel(stack, Find(bodyKey), onOk, onCancel);
}

} // namespace Vantor::CanvasHelper
