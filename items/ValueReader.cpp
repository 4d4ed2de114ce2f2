/*
 * Both directions go through the current game's own name for a key: pendingEdits turns pending
 * entries into edits for the caller to write, and runPass reads the values back and hands them to
 * onValue. A key with no name in that game takes part in neither. The constructor only binds the
 * cells; their contents are fetched when a method runs.
 */
#include "items/ValueReader.h"

#include "items/GameDescriptor.h"

namespace quillet
{

ValueReader::ValueReader(CellStore& cells, const RecordReaderLayout& layout, std::vector<KeyLine> keys)
    : layout_(layout)
    , keys_(std::move(keys))
    , gamePath_(cells, "gamepath")
    , section_(cells, "section")
    , files_(cells, layout.filesCell)
    , sections_(cells, layout.sectionListCell)
    , game_(cells, "game")
{
    if (layout.fileCell)
        file_.emplace(cells, layout.fileCell);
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
        // A pending list shorter than the highest position is allowed: a key beyond its end counts
        // as not edited.
        if (gameKey.empty() || !key.pendingPosition || *key.pendingPosition >= pending.size())
            continue;
        const std::string& edited = pending[*key.pendingPosition];
        // An empty entry is still an edit, and its value is a single blank.
        if (edited != kNotEdited)
            edits.push_back({ section, gameKey, " " + edited });
    }
    return edits;
}

void ValueReader::runPass(const std::string& file)
{
    const GameDescriptor& game = currentGame(game_);
    EffectiveValues values(game, gamePath_.text());
    // The index handed on is the place in keys_, so it jumps over keys the game lacks. onValue
    // must be set by now, as calling an empty std::function throws.
    for (std::size_t line = 0; line < keys_.size(); ++line) {
        // A key the game does not read is not sent.
        const std::string gameKey(game.key(keys_[line].key));
        if (!gameKey.empty())
            onValue(line, values.read(file, section_.text(), gameKey));
    }
}

std::string ValueReader::fileOf(std::int32_t itemIndex) const
{
    const StringList& files = files_.list();
    // Lists of different lengths cannot be matched by index, so the single file answers for
    // whatever index was given.
    if (file_ && files.size() != sections_.list().size())
        return file_->text();
    return itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < files.size() ? files[itemIndex] : std::string();
}

} // namespace quillet
