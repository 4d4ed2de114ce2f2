// The lean index of an LTX file: heads and include lines found only at a
// line's start, a section's keys read from its body on demand, line numbers
// counted as the game's reader counts them.

#include "core/GameLtxFile.h"
#include "core/AsciiCase.h"
#include "core/NameTable.h"
#include "core/ProfileIndex.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace quillet;

// Each mark as "include name", "[name]:parent,parent" or "[name]", with the
// head's keys as "key=raw value" after it, and its line number.
std::vector<std::string> describe(std::string_view bytes)
{
    const GameLtxFile file(bytes);
    std::vector<std::string> lines;
    GameLtxFile::LineCursor cursor;
    for (const GameLtxMark& mark : file.marks()) {
        std::string text = std::to_string(file.lineNumber(mark.offset, cursor)) + ": ";
        if (mark.kind == GameLtxMark::Kind::Include) {
            lines.push_back(text + "include " + std::string(mark.name));
            continue;
        }
        text += "[" + std::string(mark.name) + "]";
        for (std::size_t i = 0; i < mark.parents.size(); ++i)
            text += (i == 0 ? ":" : ",") + std::string(mark.parents[i]);
        for (const GameLtxKey& key : GameLtxFile::keysOf(mark))
            text += " " + std::string(key.name) + "=" + std::string(key.rawValue);
        lines.push_back(text);
    }
    return lines;
}

TEST(GameLtxFileTest, FindsHeadsAndIncludesOnlyAtALineStart)
{
    const struct {
        const char* bytes;
        std::vector<std::string> marks;
    } cases[] = {
        { "[A]:B, c ;x\r\nk = 1\r\nv=[x]\r\n", { "1: [a]:b,c k= 1 v=[x]" } },
        { " \t[a]\n#include \"w.ltx\"\nk\n[b] // c\n", { "1: [a] k=", "2: include w.ltx", "4: [b]" } },
        // A "[" without "]" before the comment is no head and no key.
        { "[a]\n[b ; ]\nk=1\n", { "1: [a] k=1" } },
        // A "#" line that is no include is a key; a commented head is none.
        { "[a]\n#k=1\n;[b]\nx=[b]\n", { "1: [a] #k=1 x=[b]" } },
        // CR LF, CR and LF each end one line; LF CR is two.
        { "\r\n\r[a]\n\r[b]\r\n\n[c]", { "3: [a]", "5: [b]", "7: [c]" } },
        // A comment mark inside quotes is text; "=" after a comment is none.
        { "[a]\nk = \"a;b\" ; c\nv=1//x\nw;=2\nq\"=\"3\n", { "1: [a] k= \"a;b\" ; c v=1//x w= q\"=\"3" } },
        // Long lines, read many bytes at a time, stop at the same bytes.
        { "[a]\rkey_with_a_long_name_here = a long value text ; and a longer comment after it\r"
          "another_long_key_name_here=\"quoted ; value\" // c\rno_equals_sign_in_this_long_line;x=1\r",
            { "1: [a] key_with_a_long_name_here= a long value text ; and a longer comment after it "
              "another_long_key_name_here=\"quoted ; value\" // c no_equals_sign_in_this_long_line=" } },
        // Keys before the first head belong to none; a repeated key is kept twice.
        { "k=0\n[a]\nk=1\nK=2", { "2: [a] k=1 K=2" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(c.bytes), c.marks) << c.bytes;
}

// A head or include line is read from what stands in the sixty-four bytes
// from its mark: its end, "]", a comment or a quote may stand just before,
// at or past that window, or the file may end within it.
TEST(GameLtxFileTest, ReadsAHeadOrIncludeLineWhateverItsLengthAgainstTheWindow)
{
    for (std::size_t length = 1; length < 72; ++length) {
        const std::string name(length, 'n');
        const struct {
            std::string bytes;
            std::vector<std::string> marks;
        } cases[] = {
            { "[" + name + "]:p ;c]\r\nk=1", { "1: [" + name + "]:p k=1" } },
            { "[" + name + "]", { "1: [" + name + "]" } },
            { "[" + name + "] // x\n", { "1: [" + name + "]" } },
            // The "]" after a comment mark closes no head.
            { "[" + name + " ; ]\nk=1\n", {} },
            { "[" + name + "\"]\"\n", { "1: [" + name + "\"]" } },
            { "#include \"" + name + "\" ; c\n", { "1: include " + name } },
        };
        for (const auto& c : cases)
            EXPECT_EQ(describe(c.bytes), c.marks) << c.bytes;
    }
}

TEST(GameLtxFileTest, ASectionMayHoldAKeyOnlyWhenALineStartsWithItsName)
{
    const struct {
        const char* body;
        bool mayHoldSlot;
    } cases[] = {
        { "[a]\nx = slot\n; slot = 1\n[b]\nslot = 2\n", false }, // [b]'s line is not [a]'s
        { "[a]\nx = 1\r \tSLOT\t= 1\n", true }, // after a lone CR, blanks and any letter case
        { "[a]\nslots = 1\n", true }, // may: the line is read to tell
        { "[a]\nx = 1\nslo", false },
    };
    for (const auto& c : cases) {
        const GameLtxFile file(c.body);
        EXPECT_EQ(GameLtxFile::mayHoldKey(file.marks().front(), "slot"), c.mayHoldSlot) << c.body;
    }
}

// The last of a key's lines as reading every line of the section finds it.
std::optional<GameLtxKey> lastReadKey(const GameLtxMark& head, std::string_view key)
{
    std::optional<GameLtxKey> last;
    for (const GameLtxKey& line : GameLtxFile::keysOf(head))
        if (equalsIgnoreAsciiCase(line.name, key))
            last = line;
    return last;
}

// A name a key line can hold whole, and no other, is looked for in the bytes.
TEST(GameLtxFileTest, OnlyANameAKeyLineHoldsWholeIsSearchable)
{
    const std::pair<const char*, bool> cases[] = {
        { "slot", true },
        { "inv_name", true },
        { "a/b", true },
        { "a[b]", true },
        { "", false },
        { " slot", false },
        { "slot\t", false },
        { "[slot", false },
        { "#Include_me", false },
        { "a=b", false },
        { "a;b", false },
        { "a\"b", false },
        { "a//b", false },
        { "b/", true },
        { "a\rb", false },
        { "a\nb", false },
    };
    for (const auto& [key, searchable] : cases)
        EXPECT_EQ(GameLtxFile::searchable(key), searchable) << key;
}

TEST(GameLtxFileTest, AKeyFoundInTheBytesIsTheLineReadingEveryLineFinds)
{
    const char* const bodies[] = {
        "[a]\nslot = 1\nslots = 2\n SLOT\t= 3 ; c\nx = slot = 4\n",
        "[a]\n;slot = 1\n#include \"slot\"\nslot ; = 2\nslot // = 3\nslot / = 4\n",
        "[a]\rslot\rslot \"q\" = 5\rslot = \"a;b\" ; c\r",
        "[a]\r\nslot=\r\n\x01slot\x02=\x03 6\r\nslot",
        "[a]\nslot= 7\n[b]\nslot = 8\n",
        "[a]\n#include_me = 9\n#INCLUDE = 10\n",
    };
    const char* const keys[] = { "slot", "SLOT", "slots", "x", "#include_me", "#INCLUDE" };
    for (const char* body : bodies) {
        const GameLtxFile file(body);
        const GameLtxMark& head = file.marks().front();
        for (const char* key : keys) {
            const auto expected = lastReadKey(head, key);
            if (!GameLtxFile::searchable(key)) {
                // A line starting so is an include line to the game, in any case.
                EXPECT_TRUE(equalsIgnoreAsciiCase(std::string_view(key).substr(0, 8), "#include")) << key;
                continue;
            }
            const auto found = GameLtxFile::lastKeyOf(head, key);
            ASSERT_EQ(found.has_value(), expected.has_value()) << body << " " << key;
            if (found) {
                EXPECT_EQ(found->name.data(), expected->name.data()) << body << " " << key;
                EXPECT_EQ(found->name.size(), expected->name.size()) << body << " " << key;
                EXPECT_EQ(found->rawValue, expected->rawValue) << body << " " << key;
            }
        }
    }
}

// One search over the bytes of many sections finds in each what a search of
// that section alone finds, whichever of a file's sections are asked: key
// lines next to a head, in a duplicate's or an unasked section's body, at
// the file's end without a line end.
TEST(GameLtxFileTest, AKeySearchedInManySectionsAtOnceIsWhatEachSectionsSearchFinds)
{
    const char* const files[] = {
        "slot = 0\n[a]\nslot = 1\n[b]:a\n[c]\r\nSLOT=2\r\n#include \"x.ltx\"\r\nslot = 3 ; c\r\n[a]\nslot = "
        "4\n[d]\nslot",
        "[a]\rslot\r[b]\r\tslot = 5\r\x01[c]\rx = slot\rslot = 6",
        "[a]\n\n[b]\nslots = 7\n[c] ; slot = 8\n slot = 9\n[d]\n[e]\nslot= 10",
    };
    for (const char* bytes : files) {
        const GameLtxFile file(bytes);
        std::vector<const GameLtxMark*> heads;
        for (const GameLtxMark& mark : file.marks())
            if (mark.kind == GameLtxMark::Kind::Head)
                heads.push_back(&mark);
        // All of them, every other one (from the first and from the second), the last alone.
        std::vector<std::vector<const GameLtxMark*>> asked { heads, {}, {}, { heads.back() } };
        for (std::size_t i = 0; i < heads.size(); ++i)
            asked[1 + i % 2].push_back(heads[i]);
        for (const auto& some : asked)
            for (const char* key : { "slot", "slots", "x" }) {
                const auto found = GameLtxFile::lastKeysOf(some, key);
                ASSERT_EQ(found.size(), some.size());
                for (std::size_t i = 0; i < some.size(); ++i) {
                    const auto alone = GameLtxFile::lastKeyOf(*some[i], key);
                    const std::string where = std::string(bytes) + " [" + std::string(some[i]->name) + "] " + key;
                    ASSERT_EQ(found[i].has_value(), alone.has_value()) << where;
                    if (alone) {
                        EXPECT_EQ(found[i]->name.data(), alone->name.data()) << where;
                        EXPECT_EQ(found[i]->rawValue.data(), alone->rawValue.data()) << where;
                        EXPECT_EQ(found[i]->rawValue.size(), alone->rawValue.size()) << where;
                    }
                }
            }
    }
    EXPECT_TRUE(GameLtxFile::lastKeysOf({}, "slot").empty());
}

// Where the file says the profile functions see its heads, their index has
// the same heads, names as written and bodies; each line that is a head to
// one reader only says they do not.
TEST(GameLtxFileTest, SaysWhenTheProfileFunctionsSeeTheSameHeads)
{
    const struct {
        std::string bytes;
        bool same;
    } cases[] = {
        { "[a]:b\r\nk = 1\r\n[b]\r\n[a]\nk = 2", true },
        { " \t[ a\t]  ; c\n[]\nx[c]\n;[d]\n  [e\nk = [f]\n", true },
        { "[a]\n[b ; ]\n", false },
        { "[a]\n[b;c]\n", false },
        { "[a]\n[b // c]\n", false },
        { "[a]\n\x01[b]\n", false },
        { "[a]\n[\x01b]\n", false },
        { "[a]\n[b\x01]\n", false },
        { std::string("[a]\n\0[b]\n", 10), false },
        { "[a]\n\v [b]\n", false },
    };
    for (const auto& c : cases) {
        const GameLtxFile file(c.bytes);
        EXPECT_EQ(file.profileHeads(), c.same) << c.bytes;
        if (!file.profileHeads())
            continue;
        const ProfileIndex index(c.bytes);
        std::vector<const GameLtxMark*> heads;
        for (const GameLtxMark& mark : file.marks())
            if (mark.kind == GameLtxMark::Kind::Head)
                heads.push_back(&mark);
        ASSERT_EQ(heads.size(), index.sections().size()) << c.bytes;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            EXPECT_EQ(heads[i]->spelling, index.sections()[i].name) << c.bytes;
            EXPECT_EQ(heads[i]->body.data(), index.sections()[i].body.data()) << c.bytes;
            EXPECT_EQ(heads[i]->body.size(), index.sections()[i].body.size()) << c.bytes;
        }
    }
}

TEST(NameTableTest, KeepsTheFirstValueAndFindsANameInAnyCaseWhenAsked)
{
    NameTable<int, NameCase::IgnoreAscii> folded;
    NameTable<int, NameCase::Exact> exact;
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i)
        names.push_back("Name_" + std::to_string(i));
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(folded.tryEmplace(names[static_cast<std::size_t>(i)], i).second);
        EXPECT_TRUE(exact.tryEmplace(names[static_cast<std::size_t>(i)], i).second);
    }
    const auto again = folded.tryEmplace("NAME_7", 70);
    EXPECT_FALSE(again.second);
    EXPECT_EQ(*again.first, 7);
    EXPECT_EQ(folded.size(), 1000u);
    ASSERT_TRUE(folded.find("name_999"));
    EXPECT_EQ(*folded.find("name_999"), 999);
    EXPECT_FALSE(folded.find("name_1000"));
    EXPECT_FALSE(exact.find("name_999"));
    ASSERT_TRUE(exact.find("Name_999"));
    EXPECT_EQ(*exact.find("Name_999"), 999);
}

} // namespace
