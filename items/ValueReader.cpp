#include "items/ValueReader.h"

#include "core/Lines.h"
#include "core/Profile.h"
#include "items/GameDescriptor.h"

namespace quillet
{

ValueReader::ValueReader(CellStore& cells, const RecordReaderLayout& layout, std::vector<KeyLine> keys)
    : layout_(layout)
    , keys_(std::move(keys))
    , section_(cells, "section")
    , file_(cells, layout.fileCell)
    , game_(cells, "game")
    , backups_(cells)
{
}

void ValueReader::runPass(const StringList& pending, std::int32_t itemIndex)
{
    const GameDescriptor& game = currentGame(game_);
    for (std::size_t line = 0; line < keys_.size(); ++line) {
        const KeyLine& key = keys_[line];
        // The game's own name of the key; a key it does not read is neither
        // written nor sent.
        const std::string gameKey(game.key(key.key));
        if (gameKey.empty())
            continue;
        // A section with an empty name is no item's own: an outfit whose
        // immunity section is inherited reads it empty, and an edit written
        // there would land in no item, or in a shared one.
        if (key.pendingPosition && *key.pendingPosition < pending.size() && !section_.text().empty()) {
            const std::string& edited = pending[*key.pendingPosition];
            if (edited != kNotEdited) {
                const std::string file = fileOf(itemIndex);
                backups_.beforeWrite(file);
                profile::writeText(file, section_.text(), gameKey, " " + edited);
            }
        }
        onValue(line, cleanValue(profile::readText(fileOf(itemIndex), section_.text(), gameKey)));
    }
}

std::string ValueReader::fileOf(std::int32_t itemIndex) const
{
    if (!layout_.filePerItem)
        return file_.text();
    const StringList& files = file_.list();
    return itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < files.size() ? files[itemIndex] : std::string();
}

} // namespace quillet
