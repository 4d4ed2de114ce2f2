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
    , section_(cells, "section")
    , main_(cells, layout, mainKeysOf(layout))
{
    const std::size_t mainLines = keyList(layout.mainKeys).size();
    if (layout.immunityEdits) {
        immunitySectionKey_ = keyList(layout.mainKeys).back().key;
        main_.onValue = [this, mainLines](std::size_t line, const std::string& value) {
            if (line + 1 == mainLines)
                immunitySection_ = value;
            else
                sendValue(line, value);
        };
        immunity_.emplace(cells, layout, keyList(KeyListName::Immunity));
        // The immunity channels follow the main ones, which end before the
        // line naming the section.
        immunity_->onValue = [this, mainLines](std::size_t line, const std::string& value) {
            sendValue(mainLines - 1 + line, value);
        };
    } else {
        main_.onValue = [this](std::size_t line, const std::string& value) { sendValue(line, value); };
    }
}

std::vector<FileEdit> RowBuilder::pendingWrites(std::int32_t itemIndex) const
{
    std::vector<FileEdit> writes;
    const std::string file = main_.fileOf(itemIndex);
    for (auto& edit : main_.pendingEdits(mainPending_, section_.text()))
        writes.push_back({ file, std::move(edit) });
    if (immunity_ && !immunityPending_.empty()) {
        // The same cleaning as the main pass gives the name it reads.
        const std::string section = cleanValue(profile::readText(file, section_.text(), immunitySectionKey_));
        for (auto& edit : immunity_->pendingEdits(immunityPending_, section))
            writes.push_back({ immunity_->fileOf(0), std::move(edit) });
    }
    return writes;
}

void RowBuilder::runMainPass(std::int32_t itemIndex)
{
    main_.runPass(itemIndex);
}

void RowBuilder::runImmunityPass()
{
    if (!immunity_)
        return;
    section_.write(immunitySection_);
    immunity_->runPass(0);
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
    pending->push_back(text.empty() ? kNotEdited : text);
}

void RowBuilder::clearPending()
{
    mainPending_.clear();
    immunityPending_.clear();
}

void RowBuilder::sendValue(std::size_t channel, const std::string& value)
{
    if (onValue)
        onValue(TData::chain(static_cast<std::int32_t>(channel), value));
}

} // namespace quillet
