#include "core/GameView.h"

#include "core/AsciiCase.h"
#include "core/Cp1251.h"
#include "core/GameLtxFile.h"
#include "core/GameViewNativeKeys.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "core/Profile.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace quillet
{

namespace fs = std::filesystem;

namespace
{

// The game path an include names: relative to the including file's folder.
// Made in one allocation, as the start makes one for each file it loads.
std::string includeTarget(std::string_view including, std::string_view name)
{
    const auto slash = including.find_last_of("\\/");
    const std::string_view folder
        = slash == std::string_view::npos ? std::string_view() : including.substr(0, slash + 1);
    std::string target;
    target.reserve(folder.size() + name.size());
    target.append(folder).append(name);
    return target;
}

std::string normalNative(std::string_view path)
{
    return nativeKey(nativePath(path).native());
}

bool inside(std::string_view nativeFile, std::string_view nativeFolder)
{
    if (nativeFolder.empty())
        return true;
    if (!nativeFile.starts_with(nativeFolder))
        return false;
    return nativeFolder.back() == fs::path::preferred_separator
        || (nativeFile.size() > nativeFolder.size()
            && nativeFile[nativeFolder.size()] == fs::path::preferred_separator);
}

#ifndef _WIN32

// Whether a name joined to a folder stays in that folder as written: none
// of its parts (cut at either separator, trailing blanks dropped, as
// literalNative cuts them) is "." or "..".
bool staysBelow(std::string_view name)
{
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("\\/", start), name.size());
        std::string_view part = name.substr(start, end - start);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

#endif

} // namespace

namespace
{

// Reading a section's lines once costs about what this many searches of its
// bytes for a key cost.
constexpr std::uint8_t kSearchedKeys = 4;

// Sections are read once, whichever thread asks first; std::call_once would
// make a system call for each of the thousands of sections a start reads.
std::mutex sectionReading;

} // namespace

// What a section keeps of its lines: once read, all of them; before that,
// the keys looked for in its bytes and the lines found so, each key as
// asked with what was found (never more than kSearchedKeys, so never
// moved), so that a key asked again (the slot of a parent, once for every
// child) is not looked for again. The key is kept in place: the keys asked
// of thousands of sections at start are short, and a string's assignment
// costs a call each; a longer key is never searched for, its section's
// lines are read instead.
struct GameSection::Reading {
    static constexpr std::size_t kSearchedKeySize = 22;
    struct Search {
        std::array<char, kSearchedKeySize> key;
        std::uint8_t keySize = 0;
        bool found = false;
        GameValue value;
        std::string_view keyName() const { return { key.data(), keySize }; }
    };

    std::atomic<bool> read = false;
    std::vector<GameValue> own;
    // The first search in place, since most sections are asked one key;
    // room for the rest made at the second, in one allocation.
    std::uint8_t searchCount = 0;
    Search firstSearch;
    std::vector<Search> laterSearches;

    const Search* searchOf(std::string_view key) const
    {
        if (searchCount > 0 && firstSearch.keyName() == key)
            return &firstSearch;
        for (const Search& search : laterSearches)
            if (search.keyName() == key)
                return &search;
        return nullptr;
    }

    // A new search kept (room for it is checked by the caller).
    const GameValue* keep(const GameSection& section, std::string_view key, const std::optional<GameLtxKey>& line)
    {
        if (searchCount++ > 0 && laterSearches.empty())
            laterSearches.reserve(kSearchedKeys - 1);
        Search& search = searchCount == 1 ? firstSearch : laterSearches.emplace_back();
        std::copy(key.begin(), key.end(), search.key.begin());
        search.keySize = static_cast<std::uint8_t>(key.size());
        search.found = line.has_value();
        if (!line)
            return nullptr;
        search.value = GameValue { line->name, line->rawValue, section.name, section.file };
        return &search.value;
    }

    // Whether a key can be searched for in the bytes of a section that has
    // kept this many searches.
    static bool searchable(std::uint8_t searches, std::string_view key)
    {
        return searches < kSearchedKeys && key.size() <= kSearchedKeySize && GameLtxFile::searchable(key);
    }
};

GameSection::~GameSection()
{
    delete reading_.load(std::memory_order_relaxed);
}

std::string_view GameSection::spelling() const
{
    return head_->spelling;
}

std::span<const std::string_view> GameSection::parents() const
{
    return head_->parents;
}

GameSection::Reading& GameSection::readingLocked() const
{
    Reading* reading = reading_.load(std::memory_order_relaxed);
    if (!reading) {
        reading = new Reading;
        reading_.store(reading, std::memory_order_release);
    }
    return *reading;
}

const std::vector<GameValue>& GameSection::ownValues() const
{
    if (const Reading* reading = reading_.load(std::memory_order_acquire);
        reading && reading->read.load(std::memory_order_acquire))
        return reading->own;
    const std::lock_guard lock(sectionReading);
    Reading& reading = readingLocked();
    if (!reading.read.load(std::memory_order_relaxed)) {
        const std::vector<GameLtxKey> keys = GameLtxFile::keysOf(*head_);
        reading.own.reserve(keys.size());
        for (const GameLtxKey& key : keys)
            reading.own.push_back({ key.name, key.rawValue, name, file });
        reading.read.store(true, std::memory_order_release);
    }
    return reading.own;
}

const GameValue* GameSection::ownValue(std::string_view key) const
{
    // Most sections are asked for a key or two (a slot, a name): those are
    // found in the bytes without reading every line.
    const auto read = [this] {
        const Reading* reading = reading_.load(std::memory_order_acquire);
        return reading && reading->read.load(std::memory_order_acquire);
    };
    if (!read()) {
        const std::lock_guard lock(sectionReading);
        const Reading* reading = reading_.load(std::memory_order_relaxed);
        if (!reading || !reading->read.load(std::memory_order_relaxed)) {
            if (const Reading::Search* search = reading ? reading->searchOf(key) : nullptr)
                return search->found ? &search->value : nullptr;
            if (Reading::searchable(reading ? reading->searchCount : 0, key))
                return readingLocked().keep(*this, key, GameLtxFile::lastKeyOf(*head_, key));
        }
    }
    if (!read() && !GameLtxFile::mayHoldKey(*head_, key))
        return nullptr;
    const std::vector<GameValue>& own = ownValues();
    for (auto value = own.rbegin(); value != own.rend(); ++value)
        if (equalsIgnoreAsciiCase(value->key, key))
            return &*value;
    return nullptr;
}

std::vector<std::optional<std::string_view>> GameView::ownValues(
    std::span<const GameSection* const> sections, std::string_view key)
{
    std::vector<std::optional<std::string_view>> values(sections.size());
    if (!GameSection::Reading::searchable(0, key)) {
        for (std::size_t i = 0; i < sections.size(); ++i)
            if (const GameValue* own = sections[i]->ownValue(key))
                values[i] = own->rawValue;
        return values;
    }
    // One search of the bytes of each run of sections that follow each
    // other in the view, and so in their file, within one file: the bytes of
    // sections not asked for between them are not searched.
    std::vector<const GameLtxMark*> heads(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i)
        heads[i] = sections[i]->head_;
    std::size_t runStart = 0;
    const auto search = [&](std::size_t runEnd) {
        const std::vector<std::optional<GameLtxKey>> found
            = GameLtxFile::lastKeysOf(std::span(heads).subspan(runStart, runEnd - runStart), key);
        for (std::size_t i = 0; i < found.size(); ++i)
            if (found[i])
                values[runStart + i] = found[i]->rawValue;
        runStart = runEnd;
    };
    for (std::size_t i = 1; i < sections.size(); ++i)
        if (sections[i]->number != sections[i - 1]->number + 1
            || sections[i - 1]->fileOrdinal != sections[i]->fileOrdinal)
            search(i);
    search(sections.size());
    return values;
}

std::vector<std::optional<std::string_view>> GameView::values(
    std::span<const GameSection* const> sections, std::string_view key) const
{
    // The sections' own lines first; a section without one takes its
    // parents' value once it is found. Each section's value is found once:
    // those asked by their place among them (the start asks for sections in
    // load order, so their numbers rise and a parent among them is found by
    // a halving search), the parents outside them in a table of their own.
    std::vector<std::optional<std::string_view>> values = ownValues(sections, key);
    std::vector<bool> resolved(sections.size());
    std::unordered_map<std::uint32_t, std::optional<std::string_view>> outside;
    const bool rising = std::is_sorted(sections.begin(), sections.end(),
        [](const GameSection* a, const GameSection* b) { return a->number < b->number; });
    std::unordered_map<const GameSection*, std::size_t> places;
    for (std::size_t i = 0; !rising && i < sections.size(); ++i)
        places.emplace(sections[i], i);
    const auto placeOf = [&](const GameSection& section) -> std::size_t {
        if (!rising) {
            const auto found = places.find(&section);
            return found != places.end() ? found->second : sections.size();
        }
        const auto found = std::lower_bound(sections.begin(), sections.end(), section.number,
            [](const GameSection* a, std::uint32_t number) { return a->number < number; });
        return found != sections.end() && *found == &section ? static_cast<std::size_t>(found - sections.begin())
                                                             : sections.size();
    };
    // Own, else the parents', a later one before an earlier one.
    const auto inherited = [&](const GameSection& section, auto& effective) -> std::optional<std::string_view> {
        for (auto parent = section.loadedParents.rbegin(); parent != section.loadedParents.rend(); ++parent)
            if (const auto value = effective(**parent, effective))
                return value;
        return std::nullopt;
    };
    const auto effective = [&](const GameSection& section, auto& self) -> std::optional<std::string_view> {
        if (const std::size_t at = placeOf(section); at < sections.size()) {
            if (!resolved[at]) {
                if (!values[at])
                    values[at] = inherited(section, self);
                resolved[at] = true;
            }
            return values[at];
        }
        // A section not asked for (a parent of one) is asked as any is.
        if (const auto known = outside.find(section.number); known != outside.end())
            return known->second;
        const GameValue* own = section.ownValue(key);
        const std::optional<std::string_view> value
            = own ? std::optional<std::string_view>(own->rawValue) : inherited(section, self);
        outside.emplace(section.number, value);
        return value;
    };
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (!resolved[i] && !values[i] && !sections[i]->loadedParents.empty())
            effective(*sections[i], effective);
    return values;
}

const GameValue* GameSection::value(std::string_view key) const
{
    // Own first, then the parents, a later one before an earlier one.
    if (const GameValue* own = ownValue(key))
        return own;
    for (auto parent = loadedParents.rbegin(); parent != loadedParents.rend(); ++parent)
        if (const GameValue* inherited = (*parent)->value(key))
            return inherited;
    return nullptr;
}

std::map<std::string, const GameValue*> effectiveValues(const GameSection& section)
{
    std::map<std::string, const GameValue*> values;
    for (const GameSection* parent : section.loadedParents)
        for (const auto& [key, value] : effectiveValues(*parent))
            values[key] = value;
    for (const GameValue& value : section.ownValues())
        values[foldAsciiCase(value.key)] = &value;
    return values;
}

GameView::GameView(const GameLayout& layout, std::string gamePath)
    : gamePath_(std::move(gamePath))
#ifndef _WIN32
    , literalGameFolder_(gamePath_.empty() ? std::string() : nativeKey(literalNative(gamePath_)))
#endif
{
    const std::string config = gamePath_ + layout.configFolder;
    LoadState state;
    const std::string root = config + layout.rootFile;
    // Whether a regular file is there, readable or not.
    const auto exists = [](const fileCache::Lookup& found, const std::string& path) {
        return found.version || (!found.noFile && isFile(path));
    };
    fileCache::Lookup found = fileCache::lookUp(root);
    const bool hasRoot = exists(found, root);
    if (hasRoot) {
        read_.emplace_back(paths_.emplace_back(root), found.version);
        if (found.version)
            load(read_.back().first, state.keys.of(std::move(found.native)), *found.version, state);
    }
    for (const auto& file : layout.fallbackFiles) {
        std::string path = config + file;
        found = fileCache::lookUp(path);
        if (!exists(found, path))
            continue;
        std::string key = state.keys.of(std::move(found.native));
        if (loaded(key))
            continue;
        if (hasRoot)
            problems_.push_back({ GameProblem::Kind::NotLoadedByRoot, root, 0, file, {} });
        read_.emplace_back(paths_.emplace_back(std::move(path)), found.version);
        if (found.version)
            load(read_.back().first, std::move(key), *found.version, state);
    }
    for (std::uint32_t i = 0; i < sectionCount_; ++i)
        sectionAt(i).loadedParents = std::span<const GameSection* const>(parentLinks_)
                                         .subspan(state.parentRuns[i].first, state.parentRuns[i].second);
}

GameSection& GameView::newSection()
{
    if (sectionCount_ % kSectionBlock == 0)
        sectionBlocks_.push_back(std::make_unique<GameSection[]>(kSectionBlock));
    return sectionBlocks_.back()[sectionCount_++ % kSectionBlock];
}

bool GameView::loaded(const std::string& native) const
{
    return std::find(nativeFiles_.begin(), nativeFiles_.end(), native) != nativeFiles_.end();
}

bool GameView::outsideGame(const std::string& path, [[maybe_unused]] std::size_t nameStart, LoadState& state) const
{
#ifndef _WIN32
    // Inside as written is inside: a lookup of letter case changes no "..".
    // Most includes name a file in or below a folder that is: they are too.
    const std::string_view folder = std::string_view(path).substr(0, nameStart);
    auto known = state.foldersInside.find(folder);
    if (known == state.foldersInside.end()) {
        std::string folderText(folder);
        const bool folderInside = inside(state.keys.of(literalNative(folderText)), literalGameFolder_);
        known = state.foldersInside.emplace(std::move(folderText), folderInside).first;
    }
    if (known->second && staysBelow(std::string_view(path).substr(nameStart)))
        return false;
    if (inside(state.keys.of(literalNative(path)), literalGameFolder_))
        return false;
#endif
    // The game folder as found, looked up once for the load, when needed.
    if (!state.nativeGameFolder)
        state.nativeGameFolder = gamePath_.empty() ? std::string() : normalNative(gamePath_);
    return !inside(state.keys.of(nativePath(path).native()), *state.nativeGameFolder);
}

void GameView::load(std::string_view path, std::string native, const FileVersion& version, LoadState& state)
{
    const std::size_t ordinal = files_.size();
    state.stack.push_back(ordinal);
    files_.push_back({ path, 0, order_.size(), 0 });
    nativeFiles_.push_back(std::move(native));
    versions_.push_back(&version);
    bytes_ += version.bytes().size();
    const GameLtxFile& ltx = version.as<GameLtxFile>();
    profileHeads_.push_back(ltx.profileHeads());
    GameLtxFile::LineCursor lines;
    auto lineOf = [&](const GameLtxMark& mark) { return ltx.lineNumber(mark.offset, lines); };

    for (const GameLtxMark& mark : ltx.marks()) {
        if (mark.kind == GameLtxMark::Kind::Include) {
            ++includes_;
            const std::string_view name = mark.name;
            // Every path the view looks for is kept once, in paths_, which
            // its reads, files and sections point into.
            const std::string& target = paths_.emplace_back(includeTarget(path, name));
            if (outsideGame(target, target.size() - name.size(), state)) {
                problems_.push_back({ GameProblem::Kind::IncludeOutsideGame, std::string(path), lineOf(mark),
                    std::string(name), {} });
                continue;
            }
            fileCache::Lookup included = fileCache::lookUp(target);
            std::string targetNative = state.keys.of(std::move(included.native));
            if (std::any_of(state.stack.begin(), state.stack.end(),
                    [&](std::size_t loading) { return nativeFiles_[loading] == targetNative; }))
                problems_.push_back(
                    { GameProblem::Kind::IncludeCycle, std::string(path), lineOf(mark), std::string(name), {} });
            else if (included.version) {
                read_.emplace_back(target, included.version);
                load(target, std::move(targetNative), *included.version, state);
            } else {
                read_.emplace_back(target, nullptr);
                // A file there that cannot be read is no missing include.
                if (included.noFile || !isFile(target))
                    problems_.push_back({ GameProblem::Kind::MissingInclude, std::string(path), lineOf(mark),
                        std::string(name), {} });
            }
            continue;
        }
        // The name's place in the table is found once, for the look and the
        // entry; it is taken once the section is made. Until then the name
        // is not there, so a head naming itself as parent misses it.
        const auto nameOf = [this](std::uint32_t number) { return nameAt(number); };
        const NameIndex::Place place = byName_.place(mark.name, NameIndex::hash(mark.name), nameOf);
        if (place.number() != NameIndex::kNone) {
            // The game stops here; the first definition counts.
            problems_.push_back({ GameProblem::Kind::DuplicateSection, std::string(path), lineOf(mark),
                std::string(mark.name), std::string(sectionAt(place.number()).file) });
            continue;
        }
        const std::uint32_t number = sectionCount_;
        GameSection& section = newSection();
        section.name = mark.name;
        section.file = path;
        section.fileOrdinal = static_cast<std::uint32_t>(ordinal);
        section.number = number;
        section.head_ = &mark;
        const auto firstParent = static_cast<std::uint32_t>(parentLinks_.size());
        for (const std::string_view parent : mark.parents) {
            if (const std::uint32_t found = byName_.find(parent, nameOf); found != NameIndex::kNone)
                parentLinks_.push_back(&sectionAt(found));
            else
                problems_.push_back({ GameProblem::Kind::MissingParent, std::string(path), lineOf(mark),
                    std::string(parent), std::string(mark.name) });
        }
        state.parentRuns.emplace_back(firstParent, static_cast<std::uint32_t>(parentLinks_.size()) - firstParent);
        byName_.add(place, number);
        order_.push_back(&section);
    }
    files_[ordinal].subtreeEnd = files_.size();
    files_[ordinal].sectionEnd = order_.size();
    state.stack.pop_back();
}

const GameSection* GameView::section(std::string_view name) const
{
    const auto nameOf = [this](std::uint32_t number) { return nameAt(number); };
    const std::uint32_t found
        = holdsAsciiUpper(name) ? byName_.find(foldAsciiCase(name), nameOf) : byName_.find(name, nameOf);
    return found != NameIndex::kNone ? &sectionAt(found) : nullptr;
}

const GameSection* GameView::sectionIn(std::string_view name, std::string_view file) const
{
    const GameSection* found = section(name);
    if (!found || found->file == file)
        return found;
    const std::string* loaded = nativeOfLoaded(file);
    const std::string& native = nativeFiles_[found->fileOrdinal];
    return (loaded ? *loaded == native : native == normalNative(file)) ? found : nullptr;
}

std::optional<std::string_view> GameView::profileBody(
    std::string_view name, std::string_view file, const FileVersion& version) const
{
    // The first head of a name in a file is the section the game uses, if
    // the game uses one of the file's.
    const GameSection* found = sectionIn(name, file);
    if (!found || versions_[found->fileOrdinal] != &version || !profileHeads_[found->fileOrdinal])
        return std::nullopt;
    return found->head_->body;
}

const GameValue* GameView::value(std::string_view sectionName, std::string_view key) const
{
    const GameSection* found = section(sectionName);
    return found ? found->value(key) : nullptr;
}

std::vector<const GameSection*> GameView::sectionsUnder(std::string_view file) const
{
    const std::string* loaded = nativeOfLoaded(file);
    const std::string native = loaded ? *loaded : normalNative(file);
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (nativeFiles_[i] == native)
            return { order_.begin() + static_cast<std::ptrdiff_t>(files_[i].firstSection),
                order_.begin() + static_cast<std::ptrdiff_t>(files_[i].sectionEnd) };
    return {};
}

const std::string* GameView::nativeOfLoaded(std::string_view file) const
{
    // Its native key was taken when it was loaded: the same path leads to
    // the same file while the view is current, with no look at the disk.
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].path == file)
            return &nativeFiles_[i];
    return nullptr;
}

bool GameView::current() const
{
    return fileCache::unchanged(read_);
}

std::shared_ptr<const GameView> currentGameView(const GameLayout& layout, const std::string& gamePath)
{
    struct Held {
        std::shared_ptr<const GameView> view;
        // Taken before its files were last checked: one check per read batch.
        fileCache::BatchMark checked;
    };
    static std::mutex mutex;
    static std::map<std::string, Held> views;
    // Views of one game folder only: a view holds every file of its game, and
    // a folder left for another is not shown again until it is chosen again.
    static std::string heldGame;
    std::string key = gamePath + '\n' + layout.configFolder + '\n' + layout.rootFile;
    for (const auto& file : layout.fallbackFiles)
        key += '\n' + file;
    const std::lock_guard lock(mutex);
    if (gamePath != heldGame) {
        views.clear();
        heldGame = gamePath;
    }
    Held& held = views[key];
    const fileCache::BatchMark mark = fileCache::batchMark();
    if (held.view && mark.batch != 0 && mark == held.checked)
        return held.view;
    if (!held.view || !held.view->current())
        held.view = std::make_shared<const GameView>(layout, gamePath);
    held.checked = mark;
    return held.view;
}

std::string shownValue(const GameValue& value)
{
    return shownValue(value.rawValue);
}

std::string shownValue(std::string_view rawValue)
{
    // Cleaned from a view of the line: one string made, not two.
    return cleanValue(profile::valueViewAsRead(rawValue));
}

std::string describeProblem(const GameProblem& problem)
{
    auto text = [](std::string_view utf8) { return utf8ToCp1251(utf8).value_or(std::string()); };
    const std::string where = " (" + problem.file + ", " + text("строка ") + std::to_string(problem.line) + ")";
    switch (problem.kind) {
    case GameProblem::Kind::DuplicateSection:
        return text("Раздел [") + problem.name + text("] определён второй раз; действует первый, из ")
            + problem.other + where;
    case GameProblem::Kind::MissingInclude:
        return text("Не найден включаемый файл \"") + problem.name + "\"" + where;
    case GameProblem::Kind::IncludeCycle:
        return text("Файл включает сам себя по кругу: \"") + problem.name + "\"" + where;
    case GameProblem::Kind::IncludeOutsideGame:
        return text("Включаемый файл вне папки игры пропущен: \"") + problem.name + "\"" + where;
    case GameProblem::Kind::NotLoadedByRoot:
        return text("Файл \"") + problem.name + text("\" не загружается из ") + problem.file
            + text(": игра его не видит, редактор читает его отдельно");
    case GameProblem::Kind::MissingParent:
        return text("Родитель [") + problem.name + text("] раздела [") + problem.other
            + text("] не загружен до него") + where;
    }
    return {};
}

} // namespace quillet
