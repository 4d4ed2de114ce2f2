#pragma once
// The game's configuration as the game itself loads it: a tree of LTX files
// joined by `#include` lines (relative to the including file, letter case
// ignored), sections that inherit the keys of their parents, and the
// problems the game would stop on (a duplicate section, an include that
// cannot be found, an include cycle, a parent not loaded before its child),
// listed instead, never stopping the load. Built on the file cache, so every
// file is parsed once per version.

#include "core/FileCache.h"
#include "core/GameViewNativeKeys.h"
#include "core/NameIndex.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet
{

// Where the game keeps its configuration, relative to the game folder.
struct GameLayout {
    std::string configFolder; // "gamedata\config\"
    std::string rootFile; // the file the game loads, relative to configFolder
    // Loaded in this order, as one load, when the game folder lacks rootFile;
    // with rootFile, each that it does not load is loaded after it (and said
    // so), since the editor's pages read them.
    std::vector<std::string> fallbackFiles;
};

// Views into the parsed files the view holds and its own paths: valid while
// the view lives.
struct GameValue {
    std::string_view key; // as written
    std::string_view rawValue; // the line's text after "=", as the profile reads it
    std::string_view section; // the section that supplies it (lowercased)
    std::string_view file; // that section's file (game path)
};

struct GameLtxMark;
struct GameLtxKey;

struct GameSection {
    std::string_view name; // lowercased
    std::string_view file; // game path
    // Those of its parents loaded before it, in the order its head names
    // them. A section is whole once the next head begins, so what it
    // inherits is found through them when asked for, not copied into every
    // child.
    std::span<const GameSection* const> loadedParents;
    std::uint32_t fileOrdinal = 0; // which loaded file holds it
    std::uint32_t number = 0; // its place in the view's sections()

    // As its head writes it.
    std::string_view spelling() const;
    // Every parent its head names, lowercased.
    std::span<const std::string_view> parents() const;

    // Its own key lines in file order, a repeated key each time; read from
    // the file when first asked for.
    const std::vector<GameValue>& ownValues() const;
    // The last own line of the key, letter case ignored.
    const GameValue* ownValue(std::string_view key) const;
    // The effective value of a key: own, else inherited.
    const GameValue* value(std::string_view key) const;

    GameSection() = default;
    GameSection(const GameSection&) = delete;
    GameSection& operator=(const GameSection&) = delete;
    ~GameSection();

private:
    friend class GameView;
    const GameLtxMark* head_ = nullptr;
    // What was read of its lines: made when it is first asked for a key,
    // since most sections of a game never are, and a view of thousands of
    // sections stays small while the files are read.
    struct Reading;
    mutable std::atomic<Reading*> reading_ = nullptr;
    // Under the reading lock: its reading, made when there is none.
    Reading& readingLocked() const;
};

// Folded key name → the effective value of every key it has, own or inherited.
std::map<std::string, const GameValue*> effectiveValues(const GameSection& section);

struct GameProblem {
    enum class Kind {
        DuplicateSection,
        MissingInclude,
        IncludeCycle,
        IncludeOutsideGame,
        MissingParent,
        NotLoadedByRoot, // a file the pages read that the root file leaves out
    };
    Kind kind;
    std::string file; // where the line stands (game path)
    std::size_t line;
    std::string name; // the section, include or parent named
    std::string other; // duplicates: the file of the first definition
};

// One file as loaded: the files it includes follow it, up to subtreeEnd,
// and the sections of them all follow each other in load order, since they
// are added while it loads.
struct GameFile {
    std::string_view path; // game path, held by the view
    std::size_t subtreeEnd;
    std::size_t firstSection; // in the view's sections()
    std::size_t sectionEnd;
};

class GameView
{
public:
    // Loads the tree of the game in gamePath (with a trailing separator).
    GameView(const GameLayout& layout, std::string gamePath);

    // Every section in load order (duplicates only once, the first).
    const std::vector<const GameSection*>& sections() const { return order_; }
    const GameSection* section(std::string_view name) const;
    // The same, when the section the game uses is the one this file defines.
    const GameSection* sectionIn(std::string_view name, std::string_view file) const;
    // The effective value of a key: own, else inherited.
    const GameValue* value(std::string_view section, std::string_view key) const;
    // The body of the file's first section of that name as the profile
    // functions read this version of the file, taken from this view's parse
    // of it: where the view read this version, the game uses that section
    // and the parse sees the profile's heads; nothing otherwise.
    std::optional<std::string_view> profileBody(
        std::string_view name, std::string_view file, const FileVersion& version) const;

    // The text after "=" of the line that gives each of these sections its
    // effective value of the key (own, else inherited, as GameSection::value
    // finds it; empty for a line without "="), nothing where none does. The
    // own lines come from one search of the bytes that a run of a file's
    // sections spans in file order, and each parent's value is found once
    // however many children ask; nothing is kept with the sections. The
    // start asks every section of the weapon tree for its slot and every
    // upgrade an item file includes for its name, and most have neither.
    std::vector<std::optional<std::string_view>> values(
        std::span<const GameSection* const> sections, std::string_view key) const;
    // The same for the sections' own lines only.
    static std::vector<std::optional<std::string_view>> ownValues(
        std::span<const GameSection* const> sections, std::string_view key);

    const std::vector<GameFile>& files() const { return files_; }
    // The sections of a file and of everything it includes, in load order;
    // none when the file was not loaded.
    std::vector<const GameSection*> sectionsUnder(std::string_view file) const;

    const std::vector<GameProblem>& problems() const { return problems_; }
    std::size_t includeCount() const { return includes_; }
    // The bytes of every file loaded, each once.
    std::size_t bytesRead() const { return bytes_; }

    // True while every file it read still has the version it read.
    bool current() const;

private:
    // What one load keeps while it runs: the files being loaded, outermost
    // first, the native keys of its folders, whether each including folder
    // lies inside the game folder as written, and the game folder as found
    // (looked up only when an include does not read as inside).
    struct LoadState {
        std::vector<std::size_t> stack; // ordinals in files_
        // Each section's loaded parents, as the start and size of its run of
        // parentLinks_, which grows while the load runs.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> parentRuns;
        NativeKeys keys;
        // By folder text, looked up by a view of an include's path.
        struct FolderHash {
            using is_transparent = void;
            std::size_t operator()(std::string_view folder) const
            {
                return std::hash<std::string_view> {}(folder);
            }
        };
        std::unordered_map<std::string, bool, FolderHash, std::equal_to<>> foldersInside;
        std::optional<std::string> nativeGameFolder;
    };
    // path: one of paths_.
    void load(std::string_view path, std::string native, const FileVersion& version, LoadState& state);
    bool loaded(const std::string& native) const;
    // path: an include's, its name from nameStart on.
    bool outsideGame(const std::string& path, std::size_t nameStart, LoadState& state) const;
    // The native key of the file loaded under this game path as written;
    // nothing when none was.
    const std::string* nativeOfLoaded(std::string_view file) const;

    std::string gamePath_;
    // The sections in blocks that never move (the name table and the views
    // point at them): a deque of a class this large would allocate for
    // every second section.
    static constexpr std::size_t kSectionBlock = 128;
    GameSection& newSection();
    GameSection& sectionAt(std::uint32_t number) const
    {
        return sectionBlocks_[number / kSectionBlock][number % kSectionBlock];
    }
    std::string_view nameAt(std::uint32_t number) const { return sectionAt(number).name; }
    std::vector<std::unique_ptr<GameSection[]>> sectionBlocks_;
    std::uint32_t sectionCount_ = 0;
    std::vector<const GameSection*> order_;
    // The sections' numbers by lowercased name, as the heads give them: a
    // name asked for in another case is folded first, so the thousands of
    // names of a load are hashed and compared as they stand.
    NameIndex byName_;
    std::vector<const GameSection*> parentLinks_; // every section's loaded parents, in load order
    // The game paths of every file the view looked for, which its files,
    // sections and reads point into.
    std::deque<std::string> paths_;
    std::vector<GameFile> files_;
    std::vector<std::string> nativeFiles_; // files_' paths, normalised native ones
    std::vector<const FileVersion*> versions_; // what files_ were read as, kept by read_
    // Whether each file's heads are the profile's too (GameLtxFile::profileHeads),
    // taken with its parse: a section's text read through the view asks it.
    std::vector<char> profileHeads_;
    std::string literalGameFolder_; // the game folder's native key, before any lookup of letter case
    std::vector<GameProblem> problems_;
    std::size_t includes_ = 0;
    std::size_t bytes_ = 0;
    // What was read (nothing for a file that was missing), to tell staleness;
    // the paths are paths_'.
    std::vector<std::pair<std::string_view, FileVersionRef>> read_;
};

// The view of the game in gamePath as its files are now: the one built last
// for this layout and folder while none of the files it read changed, else a
// new one; the views of another folder asked for before are dropped. Safe to
// call from any thread.
std::shared_ptr<const GameView> currentGameView(const GameLayout& layout, const std::string& gamePath);

// What a current-value field shows of it: read as the profile reads the
// line, then cleaned as the record reader cleans values.
std::string shownValue(const GameValue& value);
// The same for the text after a line's "=".
std::string shownValue(std::string_view rawValue);

// The text of a problem, in Russian, for the interface and quillet-cli.
std::string describeProblem(const GameProblem& problem);

} // namespace quillet
