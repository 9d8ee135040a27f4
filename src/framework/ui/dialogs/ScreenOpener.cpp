/*
 * Passes each call on to the function of the same name in `CanvasHelper`, adding the presenter's
 * own stack. The stack is asked for on every call, so a screen that has left its stack gets null
 * back and opens nothing.
 */
#include "framework/ui/dialogs/ScreenOpener.h"

namespace Vantor {

// The `CanvasHelper::` prefix is needed in all of these: without it the name would find this
// class's own methods, which take no stack.
MessageBox* ScreenOpener::OpenMessageBoxOk(Text title, Text body, Text okText, Result onOk) const {
    return CanvasHelper::OpenMessageBoxOk(CanvasStack(), title, body, okText, onOk);
}

// The caption is looked up further down, at the moment of opening.
MessageBox* ScreenOpener::OpenMessageBoxOk(Text title, Text body, Result onOk) const {
    return CanvasHelper::OpenMessageBoxOk(CanvasStack(), title, body, onOk);
}

MessageBox* ScreenOpener::OpenMessageBoxOk(Text body, Result onOk) const {
    return CanvasHelper::OpenMessageBoxOk(CanvasStack(), body, onOk);
}

// The keys are passed on as they are. Looking them up here as well would use the found text as a
// key.
MessageBox* ScreenOpener::OpenMessageBoxOkWithKey(Text titleKey, Text bodyKey, Result onOk) const {
    return CanvasHelper::OpenMessageBoxOkWithKey(CanvasStack(), titleKey, bodyKey, onOk);
}

MessageBox* ScreenOpener::OpenMessageBoxOkWithKey(Text bodyKey, Result onOk) const {
    return CanvasHelper::OpenMessageBoxOkWithKey(CanvasStack(), bodyKey, onOk);
}

// `onOk` and `onCancel` have the same type, so swapping them compiles and reverses the answers.
MessageBox* ScreenOpener::OpenMessageBoxOkCancel(Text title, Text body, Text okText, Text cancelText, Result onOk,
                                                 Result onCancel) const {
    return CanvasHelper::OpenMessageBoxOkCancel(CanvasStack(), title, body, okText, cancelText, onOk, onCancel);
}

MessageBox* ScreenOpener::OpenMessageBoxOkCancel(Text title, Text body, Result onOk, Result onCancel) const {
    return CanvasHelper::OpenMessageBoxOkCancel(CanvasStack(), title, body, onOk, onCancel);
}

MessageBox* ScreenOpener::OpenMessageBoxOkCancel(Text body, Result onOk, Result onCancel) const {
    return CanvasHelper::OpenMessageBoxOkCancel(CanvasStack(), body, onOk, onCancel);
}

MessageBox* ScreenOpener::OpenMessageBoxOkCancelWithKey(Text titleKey, Text bodyKey, Result onOk,
                                                        Result onCancel) const {
    return CanvasHelper::OpenMessageBoxOkCancelWithKey(CanvasStack(), titleKey, bodyKey, onOk, onCancel);
}

// Only the body is looked up; the box has no title.
MessageBox* ScreenOpener::OpenMessageBoxOkCancelWithKey(Text bodyKey, Result onOk, Result onCancel) const {
    return CanvasHelper::OpenMessageBoxOkCancelWithKey(CanvasStack(), bodyKey, onOk, onCancel);
}

} // namespace Vantor
