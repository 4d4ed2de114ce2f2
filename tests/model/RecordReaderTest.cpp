/*
 * Drives a RecordReader directly on small files. A test fills the cells with file paths and
 * section names, creates the reader for a category, queues edits and calls readItem, which first
 * writes the waiting edits into that item's section and then sends the item's values, one for each
 * channel. The fixture records what is sent, and the tests compare this and the file's bytes.
 * Edits belong to no item until a read takes them, so the order of queueEdit and readItem decides
 * where they land.
 */
#include "items/RecordReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace quillet
{
namespace
{

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// A record reader on small LTX files in a temporary folder, with the cells the
// list builders would fill, recording every (channel, value) it sends.
class RecordReaderTest : public ::testing::Test
{
protected:
    std::string writeFile(const std::string& name, const std::string& text)
    {
        const std::string path = folder.file(name);
        writeBytes(path, text);
        return path;
    }

    // Replaces the whole list in the cell. Lists that belong together, such as slot2_sec_name and
    // slot2, are matched by position and need the same length.
    void setList(const char* cell, StringList entries)
    {
        cells.cell(cell) = TData(std::make_shared<StringList>(std::move(entries)));
    }

    // Makes a new reader in place of an earlier one. Each value arrives as a chain whose first
    // part is the channel and whose rest is the text, and is split here into the two vectors.
    RecordReader& reader(Category category)
    {
        record = std::make_unique<RecordReader>(cells, category);
        record->onValue = [this](const TData& value) {
            channels.push_back(value.toInteger());
            values.push_back(value.rest().toText());
        };
        return *record;
    }

    // Sends a save as the item page does: every accepted edit index in
    // ascending order, the edited ones with their text.
    void queueSave(int editCount, const std::map<int, std::string>& edits)
    {
        // Unedited indexes have to be sent too, as empty texts, because an edit's place is given
        // by how many came before it. With {8, "750"}, eight empty texts go first and "750" lands
        // on position 8, which is rpm for a rifle.
        for (int e = 0; e < editCount; ++e) {
            const auto edit = edits.find(e);
            record->queueEdit(TData::chain(e, edit == edits.end() ? "" : edit->second));
        }
    }

    // Gives the first value recorded for the channel, so results of an earlier read have to be
    // cleared first. "<not sent>" keeps a channel that got nothing apart from one that got an
    // empty text.
    std::string valueOn(int channel) const
    {
        for (std::size_t i = 0; i < channels.size(); ++i)
            if (channels[i] == channel)
                return values[i];
        return "<not sent>";
    }

    TempFolder folder;
    CellStore cells;
    // Declared after the cells it is built on, so it is destroyed before them.
    std::unique_ptr<RecordReader> record;
    // Entry i here and entry i of `values` come from the same sent value.
    std::vector<int> channels;
    std::vector<std::string> values;
};

// The first rifle has rpm only through its parent section and a hit_impulse that is nothing but a
// comment; the second has just a cost, so most of its channels are empty.
const char* const kRifles = "[rifle_base]\r\n"
                            "rpm = 600\r\n"
                            "\r\n"
                            "[wpn_a]:rifle_base\r\n"
                            "inv_weight = 3.5\r\n"
                            "cost = 1500 ; the trader's price\r\n"
                            "ammo_mag_size = 30\r\n"
                            "hit_power = 0.5, 0.6, 0.7, 0.8\r\n"
                            "hit_impulse = ; tuned later\r\n"
                            "\r\n"
                            "[wpn_b]\r\n"
                            "cost = 900\r\n";

// A reader for two rifles kept in the same file. Rifles take their file from a list with one path
// for each item, so the path appears twice.
class RifleTest : public RecordReaderTest
{
protected:
    void SetUp() override
    {
        file = writeFile("w_rifles.ltx", kRifles);
        setList("slot2_sec_name", { "wpn_a", "wpn_b" });
        setList("slot2", { file, file });
        reader(Category::Slot2);
    }

    std::string file;
};

TEST_F(RifleTest, ReadSendsEveryKeyCleanedInChannelOrder)
{
    record->readItem(0);
    std::vector<int> expectedChannels;
    // Missing keys are sent as well, as empty text, so the 25 channels arrive complete and in
    // order whatever the section holds.
    for (int channel = 0; channel < 25; ++channel)
        expectedChannels.push_back(channel);
    EXPECT_EQ(channels, expectedChannels);
    const std::pair<int, const char*> expected[] = {
        { 7, "3.5" }, { 8, "1500" }, // the comment is cut
        { 12, "0.5, 0.6, 0.7, 0.8" }, { 13, "" }, // only a comment
        { 17, "" }, // inherited from rifle_base, but the file is no part of a game: not shown
        { 0, "" }, // missing
    };
    for (const auto& [channel, value] : expected)
        EXPECT_EQ(valueOn(channel), value) << "channel " << channel;
    // The read also leaves the item's section name in this cell.
    EXPECT_EQ(cells.cell("section").toText(), "wpn_a");
}

TEST_F(RifleTest, EditingAnInheritedKeyAddsItToTheItemsOwnSection)
{
    queueSave(12, { { 8, "750" } }); // rpm
    record->readItem(0);
    EXPECT_EQ(valueOn(17), "750");
    // The new line goes after the last key line of [wpn_a], before the blank line that ends the
    // section. rifle_base keeps its 600, since a change there would reach each section that
    // inherits from it.
    const std::string expected
        = std::string(kRifles).insert(std::string(kRifles).find("\r\n\r\n[wpn_b]"), "\r\nrpm = 750");
    EXPECT_EQ(readBytes(file), expected);
}

TEST_F(RifleTest, OnlyTheEditedParameterIsWritten)
{
    // Edit 4 is hit_power, sent back on channel 12. The eleven empty texts around it mean no
    // change, so the rest of the file has to stay byte for byte.
    queueSave(12, { { 4, "1, 1, 1, 1" } });
    record->readItem(0);
    std::string expected = kRifles;
    const std::string old = "hit_power = 0.5, 0.6, 0.7, 0.8";
    expected.replace(expected.find(old), old.size(), "hit_power = 1, 1, 1, 1");
    EXPECT_EQ(readBytes(file), expected);
    EXPECT_EQ(valueOn(12), "1, 1, 1, 1");
}

TEST_F(RifleTest, PendingPositionsFollowTheOrderOfArrival)
{
    // Both edits carry index 3, yet they fill positions 0 and 1: the index decides whether an edit
    // is accepted, not where it goes.
    record->queueEdit(TData::chain(3, "A"));
    record->queueEdit(TData::chain(3, "B"));
    record->readItem(0);
    EXPECT_EQ(valueOn(7), "A"); // inv_weight takes position 0
    EXPECT_EQ(valueOn(8), "B"); // cost takes position 1
}

TEST_F(RifleTest, UneditedMarksAndRejectedIndexesWriteNothing)
{
    record->queueEdit(TData::chain(0, "---")); // typed, but means "not edited"
    record->queueEdit(TData::chain(12, "99")); // beyond the twelve edit indexes
    record->queueEdit(TData::chain(-1, "99"));
    record->readItem(0);
    EXPECT_EQ(readBytes(file), kRifles);
    EXPECT_EQ(valueOn(8), "1500"); // cost was not given the dropped edits' position
}

TEST_F(RifleTest, QueuedEditsWaitForTheNextReadAndAreThenDropped)
{
    queueSave(12, { { 1, "1000" } });
    // No item was read before the edits were queued; they go to the item of the next read, here
    // the second.
    record->readItem(1);
    EXPECT_EQ(valueOn(8), "1000");
    EXPECT_NE(readBytes(file).find("[wpn_b]\r\ncost = 1000"), std::string::npos);

    channels.clear();
    values.clear();
    // The file gets its old price back, so that an edit still waiting would show as 1000 instead
    // of 900.
    writeBytes(file, kRifles);
    record->readItem(1);
    EXPECT_EQ(valueOn(8), "900"); // the list was emptied by the first read
}

TEST_F(RifleTest, AnIndexNamingNoItemReadsNothingAndDiscardsTheEdits)
{
    // With two rifles, 2 is the first index past the end. A text has to be digits only, and even a
    // whole number is refused when it is given as a floating point value.
    const TData invalid[] = { TData(2), TData(-1), TData("abc"), TData("1x"), TData(""), TData(), TData(1.0) };
    for (const TData& index : invalid) {
        queueSave(12, { { 1, "5" } });
        record->readItem(index);
        EXPECT_TRUE(channels.empty()) << index.toText();
        record->readItem(0); // must not write the discarded edit
        EXPECT_EQ(valueOn(8), "1500") << index.toText();
        channels.clear();
        values.clear();
    }
    EXPECT_EQ(readBytes(file), kRifles);

    record->readItem("1"); // a text of digits is an index
    EXPECT_EQ(valueOn(8), "900");
}

TEST_F(RecordReaderTest, AmmunitionReadsItsSectionOfWeaponsLtx)
{
    const std::string file = writeFile("weapons.ltx",
        "[ammo_9x18]\r\ncost = 40\r\nbox_size = 30\r\ninv_weight = 0.2\r\nexplosive = off\r\ncan_be_unlimited = "
        "true\r\n");
    // Ammunition has one file for all its items, named by a cell, and only the section names come
    // as a list.
    cells.cell("weapons.ltx") = TData(file);
    setList("ammo_array", { "ammo_9x18" });
    reader(Category::Ammo);
    // Position 2 is the weight, which comes back on channel 12; the edit index and the channel
    // count differently.
    queueSave(13, { { 2, "0.25" } }); // inv_weight
    record->readItem(0);
    // Has to stop the test when it fails, since back() on an empty vector is undefined.
    ASSERT_EQ(channels.size(), 29u);
    EXPECT_EQ(channels.back(), 28);
    EXPECT_EQ(valueOn(8), "40");
    EXPECT_EQ(valueOn(12), "0.25");
    EXPECT_EQ(valueOn(27), "off");
    EXPECT_EQ(valueOn(28), "true");
}

// An artefact keeps its immunities in a second section, named by hit_absorbation_sect. The two
// artefacts have different burn_immunity values, 1.0 and 0.5, so a mix-up of their sections can be
// seen.
const char* const kArtefacts = "[af_a]\r\n"
                               "inv_weight = 0.5\r\n"
                               "cost = 3000\r\n"
                               "health_restore_speed = 0.001\r\n"
                               "hit_absorbation_sect = af_a_absorbation\r\n"
                               "\r\n"
                               "[af_a_absorbation]\r\n"
                               "burn_immunity = 1.0\r\n"
                               "fire_wound_immunity = 0.9\r\n"
                               "\r\n"
                               "[af_b]\r\n"
                               "cost = 10\r\n"
                               "hit_absorbation_sect = af_b_absorbation\r\n"
                               "\r\n"
                               "[af_b_absorbation]\r\n"
                               "burn_immunity = 0.5\r\n";

// A reader for two artefacts, whose file comes from a cell of its own.
class ArtefactTest : public RecordReaderTest
{
protected:
    void SetUp() override
    {
        file = writeFile("artefacts.ltx", kArtefacts);
        cells.cell("artefacts.ltx") = TData(file);
        setList("af_array", { "af_a", "af_b" });
        reader(Category::Artefact);
    }

    std::string file;
};

TEST_F(ArtefactTest, ReadSendsTheMainKeysThenTheImmunities)
{
    record->readItem(0);
    std::vector<int> expectedChannels;
    for (int channel = 0; channel <= 20; ++channel)
        expectedChannels.push_back(channel);
    // The immunities follow the main keys without a gap: burn_immunity is on channel 12 and
    // fire_wound_immunity on 20, the last.
    EXPECT_EQ(channels, expectedChannels);
    EXPECT_EQ(valueOn(6), "3000");
    EXPECT_EQ(valueOn(7), "0.001");
    EXPECT_EQ(valueOn(12), "1.0");
    EXPECT_EQ(valueOn(20), "0.9");
    // The name of the immunity section is needed to find the immunities, but it must not be sent
    // as a value.
    for (const auto& value : values)
        EXPECT_NE(value, "af_a_absorbation");
}

TEST_F(ArtefactTest, SaveWritesMainAndImmunityEditsIntoTheirSections)
{
    // The first seven edit indexes belong to the main section, and index 7 is the first immunity.
    // One save therefore has to change two sections of the file.
    queueSave(16, { { 1, "3500" }, { 7, "0.8" } }); // cost, burn_immunity
    record->readItem(0);
    std::string expected = kArtefacts;
    expected.replace(expected.find("cost = 3000"), 11, "cost = 3500");
    expected.replace(expected.find("burn_immunity = 1.0"), 19, "burn_immunity = 0.8");
    EXPECT_EQ(readBytes(file), expected);
    EXPECT_EQ(valueOn(6), "3500");
    EXPECT_EQ(valueOn(12), "0.8");
}

TEST_F(ArtefactTest, TheImmunitySectionNameIsNeverWritten)
{
    // Two saves without a read in between fill position 7 of the main list.
    std::map<int, std::string> everything;
    // Indexes 0 to 6 are the main ones, so the first save fills the positions 0 to 6 and the
    // second goes on at 7. Writing "7" there would make the artefact point to a section that does
    // not exist.
    for (int e = 0; e < 7; ++e)
        everything[e] = "7";
    queueSave(16, everything);
    queueSave(16, everything);
    record->readItem(0);
    EXPECT_NE(readBytes(file).find("hit_absorbation_sect = af_a_absorbation"), std::string::npos);
}

TEST_F(ArtefactTest, AnIndexNamingNoItemLeavesThePreviousImmunitiesAlone)
{
    record->readItem(0);
    channels.clear();
    // The edit is an immunity, so this checks that the failed read empties that list too and not
    // just the main one.
    queueSave(16, { { 7, "0.1" } });
    record->readItem(2);
    EXPECT_TRUE(channels.empty());
    record->readItem(0);
    EXPECT_EQ(valueOn(12), "1.0");
    // Had the 0.1 still been waiting, the read of the first artefact would have written it over
    // its 1.0.
    EXPECT_EQ(readBytes(file), kArtefacts);
}

TEST_F(RecordReaderTest, OutfitWithoutItsOwnImmunitySectionWritesNoImmunities)
{
    // The outfit gets immunities_sect only from its parent. Writing through the inherited name
    // would change a section that other outfits may share, so it has to count as having none.
    const char* const outfits = "[outfit_base]\r\n"
                                "immunities_sect = sect_base_immunities\r\n"
                                "\r\n"
                                "[sect_base_immunities]\r\n"
                                "burn_immunity = 0.3\r\n"
                                "\r\n"
                                "[novice_outfit]:outfit_base\r\n"
                                "cost = 1000\r\n";
    const std::string file = writeFile("outfit.ltx", outfits);
    cells.cell("outfit.ltx") = TData(file);
    setList("out_array", { "novice_outfit" });
    reader(Category::Outfit);
    // An outfit has eleven main edits, 0 to 10, so 11 is the first immunity.
    queueSave(20, { { 1, "1200" }, { 11, "0.1" } }); // cost, burn_immunity
    record->readItem(0);

    ASSERT_EQ(channels.size(), 31u);
    // Channel 21 is the last of the main keys and 22 the first of nine immunities. These are still
    // sent, as empty texts, which clears what an earlier item may have shown.
    EXPECT_EQ(channels[21], 21);
    EXPECT_EQ(channels[22], 22);
    EXPECT_EQ(valueOn(11), "1200");
    for (int channel = 22; channel <= 30; ++channel)
        EXPECT_EQ(valueOn(channel), "") << channel;
    std::string expected = outfits;
    // Only the cost changes; burn_immunity = 0.3 in the shared section stays, although an edit for
    // it was queued.
    expected.replace(expected.find("cost = 1000"), 11, "cost = 1200");
    EXPECT_EQ(readBytes(file), expected);
    EXPECT_EQ(record->immunitySection(), "");
}

TEST_F(RecordReaderTest, ARifleEditOfTheSecondItemLandsInItsOwnFile)
{
    // Each rifle in a file of its own, both with a section of the other's
    // name, so that a reader using the wrong file would still find a section.
    const std::string first = writeFile("w_first.ltx", "[wpn_a]\r\ncost = 100\r\n[wpn_b]\r\ncost = 200\r\n");
    const std::string second = writeFile("w_second.ltx", "[wpn_a]\r\ncost = 300\r\n[wpn_b]\r\ncost = 400\r\n");
    const std::string firstBefore = readBytes(first);
    setList("slot2_sec_name", { "wpn_a", "wpn_b" });
    setList("slot2", { first, second });
    reader(Category::Slot2);

    record->readItem(1);
    // The four prices all differ, so 400 proves both the right file and the right section: 200
    // would be the other file, 300 the other section.
    EXPECT_EQ(valueOn(8), "400");
    channels.clear();
    values.clear();
    queueSave(12, { { 1, "450" } });
    record->readItem(1);

    EXPECT_EQ(valueOn(8), "450");
    EXPECT_EQ(readBytes(second), "[wpn_a]\r\ncost = 300\r\n[wpn_b]\r\ncost = 450\r\n");
    EXPECT_EQ(readBytes(first), firstBefore);
}

TEST_F(RecordReaderTest, ValuesAreCutWhereTheGameCutsAndAWriteReadsBackAsTyped)
{
    // A comment starts at ";" or at "//", whichever comes first, with or without a blank before
    // it. The third value is cut at ";" and its later "//" is just part of the comment.
    const std::string file = writeFile("w_rifles.ltx",
        "[wpn_a]\r\n"
        "inv_weight = http://x\r\n"
        "cost = 1500 // old price\r\n"
        "ammo_mag_size = 30 ; note // with slashes\r\n"
        "hit_power = 0.27 \t\t;c\r\n");
    setList("slot2_sec_name", { "wpn_a" });
    setList("slot2", { file });
    reader(Category::Slot2);

    record->readItem(0);
    EXPECT_EQ(valueOn(7), "http:");
    EXPECT_EQ(valueOn(8), "1500");
    EXPECT_EQ(valueOn(9), "30");

    channels.clear();
    values.clear();
    // The three edits replace "http:", "1500" and "30", the parts the first read showed. hit_power
    // gets no edit, so its line must keep even the blank and tabs before its comment.
    queueSave(12, { { 0, "3" }, { 1, "1600" }, { 2, "40" } });
    record->readItem(0);
    EXPECT_EQ(valueOn(7), "3");
    EXPECT_EQ(valueOn(8), "1600");
    EXPECT_EQ(valueOn(9), "40");
    // The comments stay on their lines.
    EXPECT_EQ(readBytes(file),
        "[wpn_a]\r\n"
        "inv_weight = 3//x\r\n"
        "cost = 1600 // old price\r\n"
        "ammo_mag_size = 40 ; note // with slashes\r\n"
        "hit_power = 0.27 \t\t;c\r\n");
}

} // namespace
} // namespace quillet
