#include "core/GameView.h"

#include "core/AsciiCase.h"
#include "core/Cp1251.h"
#include "core/GameLtxFile.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "core/WindowsFiles.h"

#include <algorithm>
#include <mutex>

namespace quillet
{

namespace fs = std::filesystem;

namespace
{

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string normalNative(std::string_view path)
{
#ifdef _WIN32
    // Windows finds a file in any letter case: one file, one key.
    return windows::comparableName(nativePath(path).lexically_normal());
#else
    return nativePath(path).lexically_normal().string();
#endif
}

bool inside(const std::string& nativeFile, const std::string& nativeFolder)
{
    if (nativeFolder.empty())
        return true;
    std::string folder = nativeFolder;
    if (folder.back() != fs::path::preferred_separator)
        folder += fs::path::preferred_separator;
    return nativeFile.starts_with(folder);
}

// Own first, then the parents, a later one before an earlier one.
const GameValue* findValue(const GameSection& section, const std::string& foldedKey)
{
    if (const auto own = section.ownValues.find(foldedKey); own != section.ownValues.end())
        return &own->second;
    for (auto parent = section.loadedParents.rbegin(); parent != section.loadedParents.rend(); ++parent)
        if (const GameValue* inherited = findValue(**parent, foldedKey))
            return inherited;
    return nullptr;
}

} // namespace

std::map<std::string, const GameValue*> effectiveValues(const GameSection& section)
{
    std::map<std::string, const GameValue*> values;
    for (const GameSection* parent : section.loadedParents)
        for (const auto& [key, value] : effectiveValues(*parent))
            values[key] = value;
    for (const auto& [key, value] : section.ownValues)
        values[key] = &value;
    return values;
}

GameView::GameView(const GameLayout& layout, std::string gamePath)
    : gamePath_(std::move(gamePath))
    , nativeGameFolder_(gamePath_.empty() ? std::string() : normalNative(gamePath_))
{
    const std::string config = gamePath_ + layout.configFolder;
    std::vector<std::string> stack;
    const bool hasRoot = isFile(config + layout.rootFile);
    if (hasRoot)
        loadFile(config + layout.rootFile, stack);
    for (const auto& file : layout.fallbackFiles) {
        if (!isFile(config + file) || loaded(config + file))
            continue;
        if (hasRoot)
            problems_.push_back({ GameProblem::Kind::NotLoadedByRoot, config + layout.rootFile, 0, file, {} });
        loadFile(config + file, stack);
    }
}

bool GameView::loaded(const std::string& path) const
{
    return std::find(nativeFiles_.begin(), nativeFiles_.end(), normalNative(path)) != nativeFiles_.end();
}

void GameView::loadFile(const std::string& path, std::vector<std::string>& stack)
{
    const FileVersionRef version = fileCache::get(path);
    read_.emplace_back(path, version);
    if (version)
        load(path, normalNative(path), *version, stack);
}

void GameView::load(const std::string& path, const std::string& native, const FileVersion& version,
    std::vector<std::string>& stack)
{
    stack.push_back(native);
    const std::size_t ordinal = files_.size();
    files_.push_back({ path, 0 });
    nativeFiles_.push_back(native);
    bytes_ += version.bytes().size();
    GameSection* current = nullptr;

    for (const GameLtxLine& line : version.as<GameLtxFile>().lines()) {
        switch (line.kind) {
        case GameLtxLine::Kind::Include: {
            ++includes_;
            const std::string target = folderOf(path) + line.name;
            const std::string targetNative = normalNative(target);
            if (!inside(targetNative, nativeGameFolder_))
                problems_.push_back({ GameProblem::Kind::IncludeOutsideGame, path, line.number, line.name, {} });
            else if (std::find(stack.begin(), stack.end(), targetNative) != stack.end())
                problems_.push_back({ GameProblem::Kind::IncludeCycle, path, line.number, line.name, {} });
            else if (FileVersionRef included = fileCache::get(target)) {
                read_.emplace_back(target, included);
                load(target, targetNative, *included, stack);
            } else {
                read_.emplace_back(target, nullptr);
                // A file there that cannot be read is no missing include.
                if (!isFile(target))
                    problems_.push_back({ GameProblem::Kind::MissingInclude, path, line.number, line.name, {} });
            }
            break;
        }
        case GameLtxLine::Kind::Head: {
            if (const auto first = byName_.find(line.name); first != byName_.end()) {
                problems_.push_back(
                    { GameProblem::Kind::DuplicateSection, path, line.number, line.name, first->second->file });
                current = nullptr; // the game stops here; the first definition counts
                break;
            }
            auto section = std::make_unique<GameSection>();
            section->name = line.name;
            section->spelling = line.spelling;
            section->file = path;
            section->fileOrdinal = ordinal;
            section->parents = line.parents;
            for (const auto& parent : line.parents) {
                const auto found = byName_.find(parent);
                if (found == byName_.end())
                    problems_.push_back(
                        { GameProblem::Kind::MissingParent, path, line.number, parent, line.name });
                else
                    section->loadedParents.push_back(found->second);
            }
            current = section.get();
            byName_.emplace(line.name, current);
            order_.push_back(current);
            owned_.push_back(std::move(section));
            break;
        }
        case GameLtxLine::Kind::Key:
            if (current)
                current->ownValues[foldAsciiCase(line.name)]
                    = GameValue { line.name, line.rawValue, current->name, current->file };
            break;
        }
    }
    files_[ordinal].subtreeEnd = files_.size();
    stack.pop_back();
}

const GameSection* GameView::section(std::string_view name) const
{
    const auto found = byName_.find(foldAsciiCase(name));
    return found == byName_.end() ? nullptr : found->second;
}

const GameSection* GameView::sectionIn(std::string_view name, std::string_view file) const
{
    const GameSection* found = section(name);
    if (!found || (found->file != file && normalNative(found->file) != normalNative(file)))
        return nullptr;
    return found;
}

const GameValue* GameView::value(std::string_view sectionName, std::string_view key) const
{
    const GameSection* found = section(sectionName);
    if (!found)
        return nullptr;
    return findValue(*found, foldAsciiCase(key));
}

std::vector<const GameSection*> GameView::sectionsUnder(std::string_view file) const
{
    std::vector<const GameSection*> sections;
    const std::string native = normalNative(file);
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (nativeFiles_[i] != native)
            continue;
        for (const GameSection* section : order_)
            if (section->fileOrdinal >= i && section->fileOrdinal < files_[i].subtreeEnd)
                sections.push_back(section);
        break;
    }
    return sections;
}

bool GameView::current() const
{
    for (const auto& [path, version] : read_)
        if (fileCache::get(path) != version)
            return false;
    return true;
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
    std::string key = gamePath + '\n' + layout.configFolder + '\n' + layout.rootFile;
    for (const auto& file : layout.fallbackFiles)
        key += '\n' + file;
    const std::lock_guard lock(mutex);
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
    return cleanValue(profile::valueAsRead(value.rawValue));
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
