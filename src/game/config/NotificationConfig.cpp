/*
 * Turns each mode's text asset into a list of reminder messages. Reading the record loads the
 * settings first and then runs Initialize, which needs the asset paths they hold.
 */
#include "game/config/NotificationConfig.h"

#include "engine/assets/Assets.h"
#include "game/common/CsvReader.h"

namespace game {

void NotificationConfig::Initialize()
{
    for (auto& [mode, data] : Settings) {
        // Starting from an empty list lets Initialize run again without doubling the messages.
        data.Notifications.clear();
        const std::string& path = data.NotificationTextAsset;
        for (const std::string& cell : CsvReader::SplitCsvLine(engine::Assets::ReadFile(path, ".txt"))) {
            if (cell.empty())
                continue;
            const std::size_t colon = cell.find(':');
            if (colon == std::string::npos)
                throw engine::AssetError(path + ".txt: \"" + cell + "\" must be a title, a colon and a text");
            const std::string rest = cell.substr(colon + 1);
            // The text ends at a second colon, if there is one: "Hi:Play now:x" gives the title
            // "Hi" and the text "Play now".
            data.Notifications.push_back({cell.substr(0, colon), rest.substr(0, rest.find(':'))});
        }
        // An asset whose cells are all empty fails here, so a mode never ends up without a
        // message.
        if (data.Notifications.empty())
            throw engine::AssetError(path + ".txt: must have a message");
    }
}

void NotificationConfig::NotificationData::Read(engine::RecordReader& read)
{
    read("NotificationTextAsset", NotificationTextAsset);
    read("HourInterval", HourInterval);
    read("MinutesInterval", MinutesInterval);
}

void NotificationConfig::Read(engine::RecordReader& read)
{
    read("Settings", Settings);
    Initialize();
}

} // namespace game
