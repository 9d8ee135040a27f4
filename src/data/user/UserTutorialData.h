/*
 * Records the tutorial's progress as one integer, which is saved and loaded unchecked and so can
 * be a number outside `Flag`.
 */
#pragma once

#include "engine/io/json/JsonFormatter.h"

namespace Vantor {

class UserTutorialData {
public:
    /// Saved as its number.
    enum Flag : int {
        // Saves hold these numbers, so renumbering a step would move players who are in the middle
        // of the tutorial.
        Begin = 0,
        FocusShark = 1,
        MoveArea = 2,
        SharkShop = 3,
        FeedShop = 4,
        PointReward = 5,
        LastMessage = 6,
        End = 100,
    };

    UserTutorialData() = default;
    explicit UserTutorialData(int flag) : _flag(flag) {}

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const {
        WriteJsonRecord(writer, resolver, keys, _flag);
    }

    int CurrentProgress() const { return _flag; }
    // 6 is still unfinished, while 100 and anything above it count as finished.
    bool IsFinished() const { return _flag >= End; }
    void UpdateFlag(int tutorialFlag) { _flag = tutorialFlag; }

private:
    int _flag = Begin;
};

} // namespace Vantor
