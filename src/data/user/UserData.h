#pragma once

#include "data/save/SaveFailure.h"
#include "data/save/SaveFiles.h"
#include "data/user/UserAreaData.h"
#include "data/user/UserCurrencyData.h"
#include "data/user/UserPlayData.h"
#include "data/user/UserSettingData.h"
#include "data/user/UserTutorialData.h"
#include "data/user/UserVideoRewardData.h"
#include "engine/core/Signal.h"
#include "engine/io/Digest.h"

namespace Vantor {

/// All that the game remembers of the player. Screens change the records in place, and then call `Save`.
/// Every record keeps its address for as long as this lives.
class UserData {
public:
    static constexpr std::string_view FILE_NAME = "com.vantor.dat";

    /// An area's id is its index.
    using AreaList = std::vector<std::shared_ptr<UserAreaData>>;

    UserData() = default;
    UserData(std::string appVersion, UserTutorialData tutorial, UserSettingData setting, UserCurrencyData currency,
             UserPlayData playData, UserVideoRewardData videoReward, AreaList areas, int currentAreaIndex);

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    /// On first use: the save, else its backup, else a new game. It always has a current area.
    static UserData& Instance();
    /// Destroys the instance, so that the next use loads it again.
    static void Reload();

    /// At start-up, before the first `Instance`: copies the backup over a missing save.
    static void Restore();
    /// At start-up: stamps the running version, and raises a `Low` quality that was set before there were stamps.
    void CheckVersion();
    /// False after a failure, which is reported, raises `OnSaveFailed` and loses nothing. Nothing is written before the
    /// tutorial is finished, nor, unless forced, when nothing has changed since the last write.
    bool Save(bool forceSaveToDisk);
    /// Raised after each save that failed.
    Engine::Signal<> OnSaveFailed;
    /// Why the last save failed, the first time that it is asked in the life of this instance; none after that, and
    /// none once a save has succeeded again. The player is told once a run, not at every save.
    std::optional<SaveFailure> TakeSaveFailureToTell();

    /// Throws when the device names no writable folder.
    static std::filesystem::path SavePath();
    static std::filesystem::path BackupSavePath(const std::filesystem::path& savePath);

    UserTutorialData& Tutorial() { return _tutorial; }
    UserSettingData& Setting() { return _setting; }
    UserCurrencyData& Currency() { return _currency; }
    UserPlayData& PlayData() { return _playData; }
    UserVideoRewardData& VideoRewardData() { return _videoReward; }

    int AreaCount() const { return static_cast<int>(_areas.size()); }
    int CurrentAreaIndex() const { return _currentAreaIndex; }
    /// Null for an area that the player does not own.
    UserAreaData* GetArea(int areaIndex) { return HasArea(areaIndex) ? _areas[areaIndex].get() : nullptr; }
    UserAreaData* GetCurrentArea() { return GetArea(_currentAreaIndex); }
    /// An area that the player does not own is ignored.
    void ChangeCurrentArea(int areaIndex);
    bool IsAreaUnlocked(int areaIndex) const { return areaIndex == 0 || areaIndex < AreaCount(); }
    /// Areas are bought in order.
    bool CanAreaUnlock(int areaIndex) const { return areaIndex <= 1 || IsAreaUnlocked(areaIndex - 1); }
    int GetAreaUnitCount(int areaIndex) const;
    void AddArea();

    /// Counts a login on a new local day, and keeps the video's and the plankton's waits within their lengths.
    void Login(UnixTime currentUnixTime);
    /// Removes the sharks that have starved by now and gives their number. An area that starved is left with a supply
    /// of 1, which starts its clock again.
    int RemoveDeadUnits(int areaIndex);

private:
    static UserData Load();
    /// Turns a fresh record into a new game.
    void Initialize();
    void EnsureCurrentArea();
    /// Brings a save that was read within what the game can play: points within their limits, and a current area.
    void MakePlayable();
    bool NeedSave(Engine::ByteSpan json, Engine::Md5Digest& jsonHash) const;
    /// Keeps why a save failed, and says so. False.
    bool Fail(SaveFailure failure);

    bool HasArea(int areaIndex) const { return areaIndex >= 0 && areaIndex < AreaCount(); }
    void AppendArea(int fishSupply);

    static std::unique_ptr<UserData> _instance;

    SaveFiles _files;
    /// Of the JSON that this process knows to be in the save.
    std::optional<Engine::Md5Digest> _serializeHash;
    /// Of the last save, when it failed.
    std::optional<SaveFailure> _saveFailure;
    bool _isSaveFailureTold = false;

    std::string _appVersion;
    UserTutorialData _tutorial;
    UserSettingData _setting;
    UserCurrencyData _currency;
    UserPlayData _playData;
    UserVideoRewardData _videoReward;
    AreaList _areas;
    int _currentAreaIndex = 0;
};

} // namespace Vantor
