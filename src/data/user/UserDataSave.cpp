/*
 * Loads the player's data from the save and writes it back. `Instance` makes the one shared object
 * on first use through `Load`, which has the file reader pass each container to `Decode` and
 * starts a new player's data when nothing could be read. `Save` goes the other way, from object to
 * JSON to container to file, and compares the MD5 of the JSON with that of the last write to skip
 * unchanged data. Errors in reading or writing are reported and end in a flag or a bool, not in an
 * exception.
 */
#include "data/user/UserData.h"

#include "data/serialize/Container.h"
#include "data/serialize/JsonResolver.h"
#include "engine/io/json/JsonSerializer.h"
#include "framework/core/HashUtility.h"
#include "platform/AnalyticsManager.h"
#include "platform/PlatformUtil.h"

namespace Vantor {
namespace {

using namespace Engine;

void Report(const std::exception& error, std::string_view logLine) {
    AnalyticsManager::AddErrorLog("ex", error.what());
    AnalyticsManager::SendErrorReport(logLine);
}

void ReportLoadError(const std::exception& error) {
    Report(error, "user_data load error");
}

UserData Decode(ByteSpan container) {
    const std::optional<Bytes> json = Container::Unpack(container);
    if (!json)
        throw std::runtime_error("The save is damaged, or was written with another pass phrase");
    std::optional<UserData> data = JsonSerializer::Deserialize<UserData>(AsText(*json));
    if (!data)
        throw std::runtime_error("The save holds null");
    return std::move(*data);
}

} // namespace

std::unique_ptr<UserData> UserData::_instance;

UserData& UserData::Instance() {
    if (!_instance)
        _instance = std::make_unique<UserData>(Load());
    return *_instance;
}

void UserData::Reload() {
    // Only drops the object: the next `Instance` reads the save again, and references taken before
    // this call dangle.
    _instance.reset();
}

std::filesystem::path UserData::SavePath() {
    const std::string folder = PlatformUtil::WritablePath().value_or("");
    if (folder.empty())
        throw std::runtime_error("The device names no writable folder");
    return std::filesystem::path(folder) / FILE_NAME;
}

std::filesystem::path UserData::BackupSavePath(const std::filesystem::path& savePath) {
    return SaveFiles::BackupPath(savePath);
}

void UserData::Restore() {
    try {
        SaveFiles::Restore(SavePath());
    } catch (const std::exception&) {
        // `Load` then reads the backup where it lies.
    }
}

UserData UserData::Load() {
    Serialize::JsonResolver::InitializeResolverIfNeeded();
    UserData data;
    SaveFiles files;
    bool isLoaded = false;
    try {
        // `data` is assigned after the whole container has decoded, so an attempt that throws
        // leaves it untouched. `SavePath` can throw too, and then the player starts anew.
        isLoaded = files.Read(
            SavePath(), [&](ByteSpan container) { data = Decode(container); }, ReportLoadError);
    } catch (const std::exception& error) {
        ReportLoadError(error);
    }

    if (isLoaded)
        data.MakePlayable();
    else
        data.Initialize();
    // Kept apart until now because a successful read replaces `data` as a whole, which would
    // overwrite state stored in it earlier.
    data._files = files;
    return data;
}

bool UserData::Save(bool forceSaveToDisk) {
    // Until the tutorial is finished nothing is written, even when forced, and the caller is told
    // of success.
    if (!_tutorial.IsFinished())
        return true;
    try {
        Serialize::JsonResolver::InitializeResolverIfNeeded();
        const std::filesystem::path savePath = SavePath();
        const std::string json = JsonSerializer::Serialize(*this);
        Md5Digest jsonHash;
        // `NeedSave` stands first because it also fills `jsonHash`, which a forced save stores
        // below.
        if (!NeedSave(AsBytes(json), jsonHash) && !forceSaveToDisk)
            return true;

        const std::optional<Bytes> container = Container::Pack(AsBytes(json));
        if (!container)
            return Fail(SaveFailure::Unknown);
        _serializeHash.reset(); // A write that fails may leave either state in the save.
        _files.Write(savePath, *container);
        _serializeHash = jsonHash;
        _saveFailure.reset();
        return true;
    } catch (const std::exception& error) {
        Report(error, "user_data save error");
        return Fail(SaveFailureOf(error));
    }
}

bool UserData::Fail(SaveFailure failure) {
    _saveFailure = failure;
    OnSaveFailed.Raise();
    return false;
}

std::optional<SaveFailure> UserData::TakeSaveFailureToTell() {
    // The flag stays set when `Fail` stores a new failure, so a later one is not told again.
    if (_isSaveFailureTold || !_saveFailure)
        return std::nullopt;
    _isSaveFailureTold = true;
    return _saveFailure;
}

bool UserData::NeedSave(ByteSpan json, Md5Digest& jsonHash) const {
    jsonHash = HashUtility::ComputeMd5(json);
    // An empty `_serializeHash` differs from every digest, so the first save and one after a
    // failed write go through.
    return _serializeHash != jsonHash;
}

} // namespace Vantor
