#include "items/RecordReader.h"

#include "core/FileCache.h"

#include <algorithm>

namespace quillet
{

RecordReader::RecordReader(CellStore& cells, Category category)
    : rows_(cells, recordReaderLayout(category))
    , sections_(cells, recordReaderLayout(category).sectionListCell)
    , section_(cells, "section")
    , backups_(cells)
{
    rows_.onValue = [this](const TData& value) {
        if (onValue)
            onValue(value);
    };
}

void RecordReader::readItem(const TData& index)
{
    // One check of the item's file for all its keys; a write within the
    // record updates the cache, so the keys read after it see it.
    const ReadBatch batch;
    if (const auto item = validIndex(index)) {
        section_.write(sections_.list()[*item]);
        saveEdits(rows_.pendingWrites(*item));
        rows_.runMainPass(*item);
        rows_.runImmunityPass();
    }
    rows_.clearPending();
}

void RecordReader::saveEdits(const std::vector<FileEdit>& writes)
{
    // Files in the order of their first edit; the edits of a file in order.
    std::vector<std::pair<std::string, std::vector<profile::Edit>>> files;
    for (const FileEdit& write : writes) {
        auto file = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == write.file; });
        if (file == files.end())
            file = files.insert(files.end(), { write.file, {} });
        file->second.push_back(write.edit);
    }
    for (const auto& [file, edits] : files) {
        backups_.beforeWrite(file);
        const WriteResult result = profile::writeTexts(file, edits);
        if (onSaved)
            onSaved(file, result);
    }
}

void RecordReader::queueEdit(const TData& edit)
{
    rows_.queueEdit(edit);
}

std::optional<std::int32_t> RecordReader::validIndex(const TData& index) const
{
    std::int32_t item = -1;
    if (index.tag() == Tag::Integer) {
        item = index.toInteger();
    } else if (index.tag() == Tag::String) {
        const std::string text = index.toText();
        const bool digits
            = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits)
            item = index.toInteger();
    }
    if (item < 0 || static_cast<std::size_t>(item) >= sections_.list().size())
        return std::nullopt;
    return item;
}

} // namespace quillet
