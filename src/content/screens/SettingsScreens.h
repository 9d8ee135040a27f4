#pragma once

namespace Vantor {

class Sheet;

/// The settings window and the dialogs that it opens: quality, language, support, licences, and the picture dialog.
void RegisterSettingsScreens();

/// For a dialog that opens over the settings window: a see-through panel would let the window's texts show through.
void MakeOpaque(const Sheet& sheet);

// One for each file of these screens.
void RegisterQualityScreen();
void RegisterLanguageScreens();
void RegisterSupportScreen();
void RegisterLicenceScreen();
void RegisterPictureScreen();

} // namespace Vantor
