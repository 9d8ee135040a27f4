/*
 * Lets the player switch between three levels of graphics quality. A click opens a question, and
 * its OK applies the level, records it and redraws the buttons. Initialize has to run first: it
 * remembers the level in force, which Close compares with the record to decide on saving.
 */
#include "home/settings/QualitySettingDialog.h"

#include "data/user/UserData.h"
#include "engine/ui/Image.h"
#include "framework/core/Providers.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/input/SafeButton.h"
#include "platform/GraphicSettingManager.h"

namespace Vantor {
namespace {

const Engine::Color CURRENT_COLOR(0.7f, 0.7f, 0.7f, 1);
const Engine::Color OTHER_COLOR(1);

UserSettingData& Settings() {
    return UserData::Instance().Setting();
}

} // namespace

std::array<QualitySettingDialog::Level, 3> QualitySettingDialog::Levels() const {
    using enum GraphicsQualityType;
    // This table alone ties a level to its button, image and mark, so the loops over it can treat
    // the three alike.
    const auto& [low, middle, high] = _wiring.currentMarks;
    return {Level{Low, _wiring.buttonLow, _wiring.buttonImageLow, low},
            Level{Middle, _wiring.buttonMiddle, _wiring.buttonImageMiddle, middle},
            Level{High, _wiring.buttonHigh, _wiring.buttonImageHigh, high}};
}

void QualitySettingDialog::Initialize() {
    _originalSetting = Settings().GraphicsQualityType();
    _wiring.blocker.OnClicked.Set({this, &QualitySettingDialog::OnReceiveBackKeyEvent});
    _wiring.closeButton.OnClicked.Set({this, &QualitySettingDialog::OnReceiveBackKeyEvent});
    // The type is copied into the callback, because level belongs to a temporary array that is
    // gone after the loop.
    for (const Level& level : Levels())
        level.button.OnClicked.Set({this, [this, type = level.type] { OnQualityButtonClicked(type); }});
    UpdateButtonColor(_originalSetting);
}

void QualitySettingDialog::UpdateButtonColor(GraphicsQualityType current) {
    for (const Level& level : Levels()) {
        // For a type that is none of the three, such as NotDetermined, no button is greyed and no
        // mark is shown.
        const bool isCurrent = level.type == current;
        level.image.SetColor(isCurrent ? CURRENT_COLOR : OTHER_COLOR);
        level.button.SetInteractable(!isCurrent);
        if (level.mark)
            level.mark->SetActive(isCurrent);
    }
}

void QualitySettingDialog::OnQualityButtonClicked(GraphicsQualityType type) {
    using enum GraphicsQualityType;
    const char* body = "ui_quality_setting_low_body";
    // A type other than High and Middle becomes Low, so that the question and the level applied on
    // its OK agree.
    if (type == High)
        body = "ui_quality_setting_high_body";
    else if (type == Middle)
        body = "ui_quality_setting_middle_body";
    else
        type = Low;
    CanvasHelper::OpenMessageBoxOkCancel(CanvasStack(), TextProvider::Find(body),
                                         {this, [this, type] { ChangeGraphicsQuality(type); }}, {});
}

void QualitySettingDialog::ChangeGraphicsQuality(GraphicsQualityType type) {
    if (const GraphicSettingManager* manager = GraphicSettingManager::Instance())
        manager->Apply(type);
    // Recorded even when there is no manager to apply it; the save is left to Close.
    Settings().UpdateGraphicsQualitySetting(type);
    UpdateButtonColor(type);
}

void QualitySettingDialog::Close() {
    // Going from Low to High and back to Low saves nothing.
    if (Settings().GraphicsQualityType() != _originalSetting)
        UserData::Instance().Save(false);
    RemoveFromStack();
}

} // namespace Vantor
