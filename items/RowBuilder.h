#pragma once
// The middle of a record reader: it keeps the queued edits, runs the passes
// over the key lists and turns line numbers into channels. Outfits and
// artefacts have a second pass, over the immunity keys in the section named
// by the last main key, with its own pending list.

#include "core/NamedCells.h"
#include "core/TData.h"
#include "items/RecordReaderLayout.h"
#include "items/ValueReader.h"

#include <functional>
#include <optional>
#include <string>

namespace quillet
{

struct FileEdit {
    std::string file;
    profile::Edit edit;
};

class RowBuilder
{
public:
    RowBuilder(CellStore& cells, const RecordReaderLayout& layout);
    // The passes report to this object.
    RowBuilder(const RowBuilder&) = delete;
    RowBuilder& operator=(const RowBuilder&) = delete;

    // The writes the pending lists ask for: the main list's into the current
    // section in the file that defines it, the immunity list's into the
    // immunity section the item names (its own key or the one it inherits,
    // read now: the key naming it is never written), in that section's file.
    std::vector<FileEdit> pendingWrites(std::int32_t itemIndex) const;

    // Reads the main key list in the current section.
    void runMainPass(std::int32_t itemIndex);
    // Outfits and artefacts: reads the immunity keys in the section the last
    // main pass named, in the file that defines it; nothing for the other
    // categories.
    void runImmunityPass();
    // Appends the chain (edit index, text) to its pending list, "---" for an
    // empty text; an edit index the category does not accept is dropped.
    void queueEdit(const TData& edit);
    void clearPending();

    // Outfits and artefacts: the immunity section named by the last main pass
    // (empty when the item names none); edits for it are not written then.
    const std::string& immunitySection() const { return immunitySection_; }

    // (channel, cleaned value) for every key read; a value the section
    // inherits carries two more links: the section it comes from and that
    // section's file, relative to the game folder.
    std::function<void(const TData&)> onValue;

private:
    void sendValue(std::size_t channel, const EffectiveValue& value);
    // The file whose section of that name the game uses, else the item's.
    std::string fileOfSection(const std::string& section, const std::string& itemFile) const;

    const RecordReaderLayout& layout_;
    NamedCell gamePath_;
    NamedCell game_;
    NamedCell section_;
    ValueReader main_;
    std::optional<ValueReader> immunity_;
    StringList mainPending_;
    StringList immunityPending_;
    std::string immunitySection_;
    std::string immunitySectionKey_;
    std::string itemFile_; // of the last main pass
};

} // namespace quillet
