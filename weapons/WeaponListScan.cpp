#include "weapons/WeaponListScan.h"

#include "core/FileCache.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "core/ProfileThroughView.h"
#include "core/TextSearch.h"
#include "items/GameDescriptor.h"
#include "items/SubstringTest.h"
#include "weapons/WeaponFileRules.h"
#include "weapons/WeaponSections.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#ifndef _WIN32
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace quillet
{

namespace
{

template <std::size_t N> std::array<NamedCell, N> slotCells(CellStore& cells, std::string_view suffix)
{
    return [&]<std::size_t... slot>(std::index_sequence<slot...>)
    {
        return std::array<NamedCell, N> { NamedCell(
            cells, "slot" + std::to_string(slot) + std::string(suffix))... };
    }
    (std::make_index_sequence<N>());
}

namespace fs = std::filesystem;
using NativeText = fs::path::string_type;
using NativeView = std::basic_string_view<fs::path::value_type>;
constexpr auto kSeparator = fs::path::preferred_separator;

// Whether the folder lies below the game folder as written, through folders
// that are no links: then it is inside wherever the game folder itself leads,
// which one look at each folder on the way proves, without resolving both
// paths in full (a look at every folder from the root and its link).
bool plainlyBelow(const fs::path& folder, const fs::path& game)
{
    const NativeView below = folder.native();
    NativeView top = game.native();
    while (top.size() > 1 && top.back() == kSeparator)
        top.remove_suffix(1);
    if (below.size() <= top.size() + 1 || !below.starts_with(top) || below[top.size()] != kSeparator)
        return false;
    std::error_code error;
    for (std::size_t start = top.size() + 1; start <= below.size();) {
        const std::size_t end = std::min(below.find(kSeparator, start), below.size());
        const NativeView part = below.substr(start, end - start);
        const bool dots = part.size() <= 2 && part.find_first_not_of('.') == NativeView::npos;
        if (part.empty() || dots)
            return false;
        const fs::file_status status = fs::symlink_status(fs::path(below.substr(0, end)), error);
        if (error || status.type() != fs::file_type::directory)
            return false;
        start = end + 1;
    }
    return true;
}

#ifdef _WIN32

// The links among the entries of the folder; nothing when it cannot be listed.
std::optional<std::unordered_set<NativeText>> linksIn(const fs::path& folder)
{
    std::unordered_set<NativeText> links;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_symlink(error))
            links.insert(entry->path().filename().native());
    if (error)
        return std::nullopt;
    return links;
}

#else

// The same from the system's listing, whose entries name their type: no path
// is made of every entry.
std::optional<std::unordered_set<NativeText>> linksIn(const fs::path& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return std::nullopt;
    std::unordered_set<NativeText> links;
    bool failed = false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            failed = errno != 0;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool link = entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {
            };
            if (::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                failed = true;
                break;
            }
            link = S_ISLNK(status.st_mode);
        }
        if (link)
            links.emplace(name);
    }
    ::closedir(listing);
    if (failed)
        return std::nullopt;
    return links;
}

#endif

// The game folder as nativePath finds it. Where weapons.ltx was found below
// the game folder as written, the folder is there as written, which needs no
// look of its own.
fs::path gameFolderNative(const std::string& gameFolder, const NativeText& weaponsLtx)
{
    if (gameFolder.empty())
        return {};
#ifndef _WIN32
    std::string literal = literalNative(gameFolder);
    if (!literal.empty() && weaponsLtx.size() > literal.size() && weaponsLtx.starts_with(literal)
        && weaponsLtx[literal.size()] == kSeparator)
        return fs::path(std::move(literal));
#endif
    return nativePath(gameFolder);
}

// Whether an include leads out of the game folder. Most includes name a
// plain file beside weapons.ltx: for them one look at the file (is it a
// link?) decides; the rest have their path resolved in full.
class IncludeBoundary
{
public:
    // weaponsLtx: the native path weapons.ltx is found at.
    IncludeBoundary(const std::string& gameFolder, const NativeText& weaponsLtx)
        : game_(gameFolderNative(gameFolder, weaponsLtx))
        , weaponsFolder_(fs::path(weaponsLtx).parent_path())
        , weaponsFolderInside_(
              game_.empty() || plainlyBelow(weaponsFolder_, game_) || insideFolder(weaponsFolder_, game_))
    {
    }

    // A name that stays beside weapons.ltx as written.
    static bool plain(std::string_view name)
    {
        return name.find("..") == std::string_view::npos && name.find(':') == std::string_view::npos
            && !name.starts_with('\\') && !name.starts_with('/');
    }

    // found: the include's file as the file cache found it (its native path
    // as nativePath finds it, and whether its last name is a link, if known).
    bool leadsOutside(std::string_view name, const fileCache::Lookup& found) const
    {
        if (game_.empty())
            return false;
        if (plain(name) && weaponsFolderInside_ && !linkBelowWeaponsFolder(found))
            return false;
        return !insideFolder(found.native, game_);
    }

private:
    bool linkBelowWeaponsFolder(const fileCache::Lookup& found) const
    {
        // The usual include, a file right in the weapons folder, is a link
        // when its read found one at its last name, or else when the
        // folder's listing says so.
        const NativeText& native = found.native;
        const NativeView file = native;
        const NativeView folder = weaponsFolder_.native();
        const bool beside = file.size() > folder.size() + 1 && file.starts_with(folder)
            && file[folder.size()] == kSeparator && file.find(kSeparator, folder.size() + 1) == NativeView::npos;
        if (beside && found.lastNameLinked)
            return *found.lastNameLinked;
        if (beside && linksBeside())
            return linksBeside()->contains(NativeText(file.substr(folder.size() + 1)));
        std::error_code error;
        for (fs::path path = native; path != weaponsFolder_ && path.has_relative_path();
             path = path.parent_path()) {
            if (path.parent_path() == weaponsFolder_ && linksBeside())
                return linksBeside()->contains(path.filename().native());
            if (fs::is_symlink(path, error))
                return true;
        }
        return false;
    }

    // The links among the entries of the weapons folder, from one listing of
    // it rather than a look at every file.
    const std::optional<std::unordered_set<NativeText>>& linksBeside() const
    {
        if (!linksListed_) {
            linksListed_ = true;
            links_ = linksIn(weaponsFolder_);
        }
        return links_;
    }

    fs::path game_;
    fs::path weaponsFolder_;
    bool weaponsFolderInside_;
    mutable bool linksListed_ = false;
    mutable std::optional<std::unordered_set<NativeText>> links_;
};

} // namespace

WeaponListScan::WeaponListScan(CellStore& cells)
    : gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , weaponsLtx_(cells, "weapons.ltx")
    , outsideIncludes_(cells, "outside_includes")
    , weaponFiles_(cells, "weapon_files")
    , slotFiles_(slotCells<kSlots>(cells, ""))
    , sectionNames_(slotCells<kNamedSlots>(cells, "_sec_name"))
    , invNames_(slotCells<kNamedSlots>(cells, "_inv_name"))
    , descriptions_(slotCells<kNamedSlots>(cells, "_desc"))
{
    for (auto& list : files_)
        list = std::make_shared<StringList>();
    for (auto& list : sections_)
        list = std::make_shared<StringList>();
}

void WeaponListScan::scan()
{
    if (currentGame(game_).weapons == WeaponRule::EverySectionBySlot)
        return scanSections();
    // The lines holding "#include", found by their rare "#". They are taken
    // as they stand: a commented-out include passes. The game includes its
    // fuse settings the same way; they hold no weapon.
    if (const auto version = fileCache::get(weaponsLtx_.text())) {
        const std::string_view bytes = version->bytes();
        for (auto pos = findTextByFirstByte(bytes, "#include"); pos != std::string_view::npos;) {
            const std::string_view line = lineAround(bytes, pos);
            if (SubstringTest::contains(line, "#include") && !SubstringTest::contains(line, "fuse"))
                includes_->emplace_back(line);
            pos = findTextByFirstByte(
                bytes, "#include", static_cast<std::size_t>(line.data() - bytes.data()) + line.size());
        }
    }
    weaponFiles_.write(includes_);
    sortBySlot();
    includes_->clear();
    const NamesAndDescriptions read = readNames();
    for (int slot = 0; slot < kNamedSlots; ++slot)
        invNames_[slot].write(read.names[slot]);
    for (int slot = 0; slot < kNamedSlots; ++slot)
        sectionNames_[slot].write(sections_[slot]);
    for (int slot = 0; slot < kNamedSlots; ++slot)
        descriptions_[slot].write(read.descriptions[slot]);
    if (onDone)
        onDone();
}

void WeaponListScan::scanSections()
{
    const auto view = currentGameView(currentGame(game_).layout(), gamePath_.text());
    const WeaponSlots weapons = weaponSectionsBySlot(*view, weaponsLtx_.text());
    weaponFiles_.write(includes_);
    for (int slot = 0; slot < kSlots; ++slot) {
        auto invNames = std::make_shared<StringList>();
        auto descriptions = std::make_shared<StringList>();
        if (slot < static_cast<int>(weapons.size()))
            for (const WeaponSection& weapon : weapons[slot]) {
                files_[slot]->push_back(weapon.file);
                sections_[slot]->push_back(weapon.section);
                invNames->push_back(weapon.invName);
                descriptions->push_back(weapon.description);
            }
        slotFiles_[slot].write(files_[slot]);
        if (slot < kNamedSlots) {
            invNames_[slot].write(invNames);
            sectionNames_[slot].write(sections_[slot]);
            descriptions_[slot].write(descriptions);
        }
    }
    if (onDone)
        onDone();
}

void WeaponListScan::sortBySlot()
{
    const std::string weaponsLtx = weaponsLtx_.text();
    // Read by the scan already: the file cache knows where it is.
    const IncludeBoundary boundary(gamePath_.text(), fileCache::lookUp(weaponsLtx).native);
    for (const auto& line : *includes_) {
        const std::string name = includeFileName(line);
        std::string path = includePath(weaponsLtx, name);
        // A plain name's file was read with weapons.ltx by the game view:
        // the file cache knows where it leads without a look at the disk.
        fileCache::Lookup found;
        if (IncludeBoundary::plain(name))
            found = fileCache::lookUp(path);
        else
            found.native = nativePath(path).native();
        if (boundary.leadsOutside(name, found)) {
            outside_->push_back(line);
            continue;
        }
        const auto version = IncludeBoundary::plain(name) ? found.version : fileCache::get(path);
        const auto slot = version ? slotValue(std::string_view(version->bytes())) : std::nullopt;
        if (!slot || *slot < 0 || *slot >= kSlots)
            continue;
        if (*slot < kNamedSlots)
            sections_[*slot]->push_back(weaponSectionName(path));
        files_[*slot]->push_back(std::move(path));
    }
    for (int slot = 0; slot < kSlots; ++slot)
        slotFiles_[slot].write(files_[slot]);
    outsideIncludes_.write(outside_);
}

WeaponListScan::NamesAndDescriptions WeaponListScan::readNames() const
{
    // A missing key gives an empty entry, so the lists stay parallel.
    static constexpr std::array<std::string_view, 2> kKeys { "inv_name", "description" };
    NamesAndDescriptions read;
    // The game view holds the weapon files, parsed: their names are read from it.
    const auto view = currentGameView(currentGame(game_).layout(), gamePath_.text());
    for (int slot = 0; slot < kNamedSlots; ++slot) {
        read.names[slot] = std::make_shared<StringList>();
        read.descriptions[slot] = std::make_shared<StringList>();
        read.names[slot]->reserve(files_[slot]->size());
        read.descriptions[slot]->reserve(files_[slot]->size());
        for (std::size_t i = 0; i < files_[slot]->size(); ++i) {
            std::array<std::optional<std::string>, kKeys.size()> values;
            findTextsThroughView(*view, (*files_[slot])[i], (*sections_[slot])[i], kKeys, values);
            read.names[slot]->push_back(cleanValueOf(std::move(values[0]).value_or(std::string())));
            read.descriptions[slot]->push_back(cleanValueOf(std::move(values[1]).value_or(std::string())));
        }
    }
    return read;
}

} // namespace quillet
