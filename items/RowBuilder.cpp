/*
 * Queues typed edits, turns them into file writes and sends the values of an item's main and
 * immunity keys as numbered channels. For one record the order is pendingWrites, runMainPass,
 * runImmunityPass, clearPending, with the item's section already in the "section" cell. The main
 * pass leaves behind the item's file and the immunity section name, which the immunity pass needs.
 */
#include "items/RowBuilder.h"

#include "core/Lines.h"

namespace quillet
{

namespace
{

// The key naming the immunity section is read, never written: a queue that
// reached its position (edits saved twice without a read in between) must not
// point the item at another section.
std::vector<KeyLine> mainKeysOf(const RecordReaderLayout& layout)
{
    std::vector<KeyLine> keys = keyList(layout.mainKeys);
    if (layout.immunityEdits && !keys.empty())
        keys.back().pendingPosition.reset();
    return keys;
}

} // namespace

RowBuilder::RowBuilder(CellStore& cells, const RecordReaderLayout& layout)
    : layout_(layout)
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , section_(cells, "section")
    , main_(cells, layout, mainKeysOf(layout))
{
    const std::size_t mainLines = keyList(layout.mainKeys).size();
    if (layout.immunityEdits) {
        immunitySectionKey_ = keyList(layout.mainKeys).back().key;
        // The handlers capture this, so the object must stay at its address. The last main line is
        // kept as the immunity section name and not sent.
        main_.onValue = [this, mainLines](std::size_t line, const EffectiveValue& value) {
            if (line + 1 == mainLines)
                immunitySection_ = value.text;
            else
                sendValue(line, value);
        };
        immunity_.emplace(cells, layout, keyList(KeyListName::Immunity));
        // The immunity channels follow the main ones, which end before the
        // line naming the section.
        immunity_->onValue = [this, mainLines](std::size_t line, const EffectiveValue& value) {
            // The first immunity key reuses the channel of the unsent line: for an outfit with 23
            // main lines, 23 - 1 + 0 = 22.
            sendValue(mainLines - 1 + line, value);
        };
    } else {
        main_.onValue = [this](std::size_t line, const EffectiveValue& value) { sendValue(line, value); };
    }
}

std::vector<FileEdit> RowBuilder::pendingWrites(std::int32_t itemIndex) const
{
    std::vector<FileEdit> writes;
    const std::string file = main_.fileOf(itemIndex);
    for (auto& edit : main_.pendingEdits(mainPending_, section_.text()))
        writes.push_back({ file, std::move(edit) });
    // The main pass has not run yet, so immunitySection_ may still name the previous item's
    // section; the name is looked up afresh.
    if (immunity_ && !immunityPending_.empty()) {
        // The name the main pass will read: own or inherited.
        const std::string section = EffectiveValues(currentGame(game_), gamePath_.text())
                                        .read(file, section_.text(), immunitySectionKey_)
                                        .text;
        const std::string immunityFile = fileOfSection(section, file);
        for (auto& edit : immunity_->pendingEdits(immunityPending_, section))
            writes.push_back({ immunityFile, std::move(edit) });
    }
    return writes;
}

std::string RowBuilder::fileOfSection(const std::string& section, const std::string& itemFile) const
{
    return EffectiveValues(currentGame(game_), gamePath_.text()).fileOf(section, itemFile);
}

void RowBuilder::runMainPass(std::int32_t itemIndex)
{
    itemFile_ = main_.fileOf(itemIndex);
    main_.runPass(itemFile_);
}

void RowBuilder::runImmunityPass()
{
    if (!immunity_)
        return;
    // The pass is given only a file, so the section goes into the shared cell first. The cell
    // keeps the immunity section until the next item is read.
    section_.write(immunitySection_);
    immunity_->runPass(fileOfSection(immunitySection_, itemFile_));
}

void RowBuilder::queueEdit(const TData& edit)
{
    const std::int32_t editIndex = edit.toInteger();
    StringList* pending = nullptr;
    if (layout_.mainEdits.contains(editIndex))
        pending = &mainPending_;
    else if (layout_.immunityEdits && layout_.immunityEdits->contains(editIndex))
        pending = &immunityPending_;
    else
        return;
    const std::string text = edit.rest().toText();
    // Positions count arrivals, not edit indexes, so an empty text still needs a placeholder to
    // keep later edits at their keys.
    pending->push_back(text.empty() ? kNotEdited : text);
}

void RowBuilder::clearPending()
{
    mainPending_.clear();
    immunityPending_.clear();
}

void RowBuilder::sendValue(std::size_t channel, const EffectiveValue& value)
{
    if (!onValue)
        return;
    TData text(value.text);
    // An inherited value carries its source section and file after the text; an own value ends
    // with the text.
    if (value.inherited()) {
        // Shown as the changes list shows files: from the game folder down.
        const std::string folder = gamePath_.text();
        std::string file = value.fromFile;
        if (!folder.empty() && file.starts_with(folder))
            file.erase(0, folder.size());
        text = TData::chain(text, TData::chain(value.fromSection, file));
    }
    onValue(TData::chain(static_cast<std::int32_t>(channel), text));
}

} // namespace quillet
