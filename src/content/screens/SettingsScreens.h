#pragma once

namespace Vantor {

/// The settings window and the dialogs that it opens: quality, language, support, licences, and the picture dialog.
void RegisterSettingsScreens();

// One for each file of these screens.
void RegisterQualityScreen();
void RegisterLanguageScreens();
void RegisterSupportScreen();
void RegisterLicenceScreen();
void RegisterPictureScreen();

} // namespace Vantor
