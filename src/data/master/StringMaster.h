#pragma once

#include "data/master/IMasterData.h"
#include "engine/core/Dictionary.h"
#include "engine/io/json/JsonFormatter.h"

namespace Vantor {

/// The texts of one language.
class StringMaster final : public IMasterData {
public:
    static constexpr std::string_view TYPE_NAME = "StringMaster";

    using Texts = Engine::Dictionary<std::string, std::string>;

    StringMaster() = default;
    explicit StringMaster(Texts table) : _table(std::move(table)) {}

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    /// The key itself when it has no text.
    std::string FindText(std::string_view textKey) const;
    bool Exists(std::string_view textKey) const { return _table.Find(textKey) != nullptr; }

    static std::string_view DefaultDialogTitleKey() { return "ui_dialog_title_default"; }
    static std::string DefaultDialogTitle();

    /// The two largest units: days and hours above a day, hours and minutes above an hour, else minutes and seconds.
    static std::string FormatRemainTime(int remainSec);

private:
    Texts _table;
};

} // namespace Vantor
