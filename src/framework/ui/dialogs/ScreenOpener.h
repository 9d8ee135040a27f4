/*
 * Lets a presenter open screens without naming a stack. An implementer supplies `CanvasStack()`,
 * and everything else here builds on it, down to the null result when there is no stack.
 */
#pragma once

#include "framework/ui/dialogs/CanvasHelper.h"

namespace Vantor {

/// Gives a presenter the functions of `CanvasHelper` on its own stack.
class ScreenOpener {
public:
    using Text = CanvasHelper::Text;
    using Result = CanvasHelper::Result;

    // The type is written with its namespace because this method hides the name `CanvasStack`
    // inside the class.
    virtual Vantor::CanvasStack* CanvasStack() const = 0;

    /// Pushes a clone of `canvas`, not the screen itself.
    template <std::derived_from<StackableCanvas> T>
    T* PushCanvas(const T& canvas) const {
        // The returned pointer is the clone's, so later changes must go through it and not through
        // `canvas`.
        return PushCanvasTemplate<T>(Engine::Template::Of(canvas.Object()));
    }

    /// Takes a template or its resource path.
    template <std::derived_from<StackableCanvas> T>
    T* PushCanvasTemplate(const auto& canvasTemplate) const {
        // The argument's type picks the overload in `CanvasHelper`. A path is loaded even when the
        // stack is null, as the stack is checked only afterwards.
        return CanvasHelper::PushCanvasTemplate<T>(CanvasStack(), canvasTemplate);
    }

    MessageBox* OpenMessageBoxOk(Text title, Text body, Text okText, Result onOk) const;
    MessageBox* OpenMessageBoxOk(Text title, Text body, Result onOk) const;
    MessageBox* OpenMessageBoxOk(Text body, Result onOk) const;
    MessageBox* OpenMessageBoxOkWithKey(Text titleKey, Text bodyKey, Result onOk) const;
    MessageBox* OpenMessageBoxOkWithKey(Text bodyKey, Result onOk) const;

    MessageBox* OpenMessageBoxOkCancel(Text title, Text body, Text okText, Text cancelText, Result onOk,
                                       Result onCancel) const;
    MessageBox* OpenMessageBoxOkCancel(Text title, Text body, Result onOk, Result onCancel) const;
    MessageBox* OpenMessageBoxOkCancel(Text body, Result onOk, Result onCancel) const;
    MessageBox* OpenMessageBoxOkCancelWithKey(Text titleKey, Text bodyKey, Result onOk, Result onCancel) const;
    MessageBox* OpenMessageBoxOkCancelWithKey(Text bodyKey, Result onOk, Result onCancel) const;

protected:
    // Protected and not virtual: nobody can delete a presenter through a pointer to this class.
    ~ScreenOpener() = default;
};

} // namespace Vantor
