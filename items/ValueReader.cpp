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
{
}

std::vector<profile::Edit> ValueReader::pendingEdits(const StringList& pending, const std::string& section) const
{
    std::vector<profile::Edit> edits;
    if (section.empty())
        return edits;
    const GameDescriptor& game = currentGame(game_);
    for (const KeyLine& key : keys_) {
        // The game's own name of the key; a key it does not read is never written.
        const std::string gameKey(game.key(key.key));
        if (gameKey.empty() || !key.pendingPosition || *key.pendingPosition >= pending.size())
            continue;
        const std::string& edited = pending[*key.pendingPosition];
        if (edited != kNotEdited)
            edits.push_back({ section, gameKey, " " + edited });
    }
    return edits;
}

void ValueReader::runPass(std::int32_t itemIndex)
{
    const GameDescriptor& game = currentGame(game_);
    for (std::size_t line = 0; line < keys_.size(); ++line) {
        // A key the game does not read is not sent.
        const std::string gameKey(game.key(keys_[line].key));
        if (!gameKey.empty())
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
