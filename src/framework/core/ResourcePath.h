/*
 * Names the resources that code loads, grouped into general ones, screens, sounds and fonts. The
 * compiler can't check these strings against the resources, so moving or renaming one means
 * changing its path here as well. None of them carries a file extension. The constants named
 * `_ROOT` or `_PREFIX` are incomplete and can't be loaded until the caller has appended the rest.
 */
#pragma once

#include <array>
#include <string_view>

/// Every resource path that code loads by name. One that ends in "_" takes an id, a number or a language code.
namespace Vantor::ResourcePath {

// A complete path, although it has no folder.
inline constexpr std::string_view MASTER_DATA = "Master";
inline constexpr std::string_view LICENSE_TEXT = "Data/license";
inline constexpr std::string_view AD_MANAGER = "Prefabs/AdManager";
inline constexpr std::string_view LOCAL_NOTIFICATION_REGISTRAR = "Prefabs/LocalNotificationRegistrar";
inline constexpr std::string_view GRAPHIC_SETTING_MANAGER = "Prefabs/GraphicSettingManager";
// The id follows directly, with no separator to add: appending "3" gives "Prefabs/Area/area_3".
inline constexpr std::string_view AREA_SETTING_ROOT = "Prefabs/Area/area_";
inline constexpr std::string_view SHARK_ROOT = "Prefabs/Shark/shark_";
inline constexpr std::string_view TUTORIAL_UNIT_LOCATOR = "Prefabs/TutorialUnitLocator";

namespace UI {
// This and the next two lie directly in "Prefabs/", while the rest of this namespace lies in
// "Prefabs/UI/". A folder can't be assumed from the namespace.
inline constexpr std::string_view SCENE_TRANSITION = "Prefabs/SceneTransition";
inline constexpr std::string_view MESSAGE_BOX_PROVIDER = "Prefabs/MessageBoxProvider";
inline constexpr std::string_view AUDIO_MANAGER = "Prefabs/AudioManager";
// Not the same resource as `POINT_REWARD_DIALOG`: this path ends in "RewardDialog_Point", the
// other in "PointRewardDialog".
inline constexpr std::string_view REWARD_DIALOG_POINT = "Prefabs/UI/RewardDialog_Point";
inline constexpr std::string_view SETTING_DIALOG = "Prefabs/UI/SettingDialog";
inline constexpr std::string_view VIDEO_REWARD_DIALOG = "Prefabs/UI/VideoRewardDialog";
inline constexpr std::string_view LANGUAGE_SELECT_DIALOG = "Prefabs/UI/LanguageSelectDialog";
inline constexpr std::string_view LANGUAGE_SELECT_CONFIRM_DIALOG = "Prefabs/UI/LanguageSelectConfirmDialog";
inline constexpr std::string_view POINT_REWARD_DIALOG = "Prefabs/UI/PointRewardDialog";
inline constexpr std::string_view LICENSE_DIALOG = "Prefabs/UI/LicenseDialog";
inline constexpr std::string_view FEED_SHOP_DIALOG = "Prefabs/UI/FeedShopDialog";
inline constexpr std::string_view SHARK_SHOP_DIALOG = "Prefabs/UI/SharkShopDialog";
inline constexpr std::string_view SHARK_FOCUS_DIALOG = "Prefabs/UI/SharkFocusDialog";
// The constant says dialog and the resource says window; `SHARE_TO_SNS_WINDOW` has it the other
// way round. Search for the path as well as the name when renaming either.
inline constexpr std::string_view SHARK_BITE_DIALOG = "Prefabs/UI/SharkBiteWindow";
inline constexpr std::string_view AREA_SELECT_DIALOG = "Prefabs/UI/AreaSelectDialog";
inline constexpr std::string_view SHARE_TO_SNS_WINDOW = "Prefabs/UI/ShareToSnsDialog";
inline constexpr std::string_view NAME_INPUT_DIALOG = "Prefabs/UI/NameInputDialog";
inline constexpr std::string_view QUALITY_SETTING_DIALOG = "Prefabs/UI/QualitySettingDialog";
inline constexpr std::string_view CUSTOMER_SUPPORT_DIALOG = "Prefabs/UI/CustomerSupportDialog";
// Only a prefix, unlike the complete tutorial paths below it.
inline constexpr std::string_view TUTORIAL_GUIDE_PREFIX = "Prefabs/UI/Tutorial/TutorialFocus_";
inline constexpr std::string_view TUTORIAL_DIALOG = "Prefabs/UI/Tutorial/TutorialDialog";
// The tutorial has shop screens of its own. This one and `TUTORIAL_FEED_SHOP` are separate
// resources from `SHARK_SHOP_DIALOG` and `FEED_SHOP_DIALOG`.
inline constexpr std::string_view TUTORIAL_SHARK_SHOP = "Prefabs/UI/Tutorial/TutorialSharkShopDialog";
inline constexpr std::string_view TUTORIAL_FEED_SHOP = "Prefabs/UI/Tutorial/TutorialFeedShopDialog";
} // namespace UI

namespace Audio {
/// The tracks that the player chooses from; the save holds an index into this.
inline constexpr std::array<std::string_view, 2> BGM_LIST = {"Audio/BGM/audiostock_49687",
                                                             "Audio/BGM/BGM14_BloodyWarehouse_3Loop"};
// Kept out of `BGM_LIST`, so no saved index can select it.
inline constexpr std::string_view BGM_SHARK_BITE = "Audio/BGM/BGM16_RunAway1_1Loop";
// The space belongs to the resource's name.
inline constexpr std::string_view SE_SHARK_BITE = "Audio/SE/thunder 2_1";
inline constexpr std::string_view SE_UNIT_DEAD = "Audio/SE/MUSIC_EFFECTS/MUSIC_EFFECT_Piano_Negative_stereo";
// Shares its path with `SE_POINT_GET`. Replacing the resource changes both sounds; to change one
// alone, edit its constant.
inline constexpr std::string_view SE_UNIT_NEW = "Audio/SE/PUZZLES/PUZZLE_Success_Keys_Four_Note_Fast_Wet_Delay_stereo";
inline constexpr std::string_view SE_UNLOCK =
    "Audio/SE/MUSIC_EFFECTS/Solo_EPiano/MUSIC_EFFECT_Solo_EPiano_Positive_11_stereo";
inline constexpr std::string_view SE_POINT_GET = "Audio/SE/PUZZLES/PUZZLE_Success_Keys_Four_Note_Fast_Wet_Delay_stereo";
inline constexpr std::string_view SE_POSITIVE_CLEAN =
    "Audio/SE/PUZZLES/PUZZLE_Success_Bright_Voice_Two_Note_Fast_Delay_stereo";
inline constexpr std::string_view SE_ERROR_NOTICE = "Audio/SE/USER_INTERFACES/Errors/UI_Error_Orchestral_Brass_stereo";
inline constexpr std::string_view SE_TAP = "Audio/SE/UI/tap";
} // namespace Audio

namespace Font {
// The prefix below can't produce this path or the next by accident, since it has an underscore
// where these go on with a letter.
inline constexpr std::string_view SETTING_DEFAULT = "ScriptableObjects/Font/FontSettingDefault";
inline constexpr std::string_view SETTING_MAIN_FALLBACK = "ScriptableObjects/Font/FontSettingMainFallback";
inline constexpr std::string_view SETTING_CUSTOM_PREFIX = "ScriptableObjects/Font/FontSetting_";
} // namespace Font

} // namespace Vantor::ResourcePath
