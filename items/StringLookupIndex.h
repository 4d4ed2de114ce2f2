#pragma once
// The ids of a string table and their texts, both views into the table's
// bytes, the first text given for an id staying. Made for ids of a few dozen
// bytes read once from a table and looked for in dozens of tables: the hash
// takes a word of eight bytes in two operations, the entries are kept in the
// order they are read, and the room of open addressing (linear probing) is
// made once for them all, eight bytes a place, so that making it costs little
// beside reading the table. A place keeps the upper half of its entry's hash
// beside the entry's number: most looks miss a table (the later games look
// for each id in dozens), and a place whose half differs is passed without
// reading its entry, which lies anywhere in memory.

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace quillet
{

class StringLookupIndex
{
public:
    // The hash of an id, the same whichever way it is taken.
    static std::uint64_t hashOf(std::string_view id) { return hashOf(id, id.size()); }
    // The same for an id that has at least `readable` bytes from its start
    // (counting its own): when eight stand there past its last whole word,
    // that word is read with one load.
    static std::uint64_t hashOf(std::string_view id, std::size_t readable)
    {
        std::uint64_t hash = id.size() * kMultiplier;
        const char* bytes = id.data();
        std::size_t left = id.size();
        for (; left >= 8; bytes += 8, left -= 8, readable -= 8)
            hash = mixed(hash, wordAt(bytes));
        if (left > 0)
            hash = mixed(hash, tailWord(bytes, left, readable));
        // The low bits that pick a place take in every bit of the words.
        hash ^= hash >> 29;
        hash *= kFinal;
        return hash ^ (hash >> 32);
    }

    // About how many entries are to come.
    void expect(std::size_t entries) { entries_.reserve(entries); }

    // An entry as it is read; of the entries of one id the first counts.
    void add(std::string_view id, std::string_view text, std::uint64_t hash)
    {
        entries_.push_back({ id.data(), id.size(), text, hash });
    }

    // Makes the room once every entry has come.
    void build()
    {
        room_ = 16;
        while (room_ < entries_.size() * 2)
            room_ *= 2;
        places_ = std::make_unique<Place[]>(room_);
        for (std::size_t n = 0; n < entries_.size(); ++n) {
            Place& place = placeOf(entries_[n].id(), entries_[n].hash);
            if (place.entry == 0) {
                place = Place { static_cast<std::uint32_t>(n + 1), tagOf(entries_[n].hash) };
                ++size_;
            }
        }
    }

    // The text of the id, or nothing.
    const std::string_view* find(std::string_view id, std::uint64_t hash) const
    {
        const Place& place = const_cast<StringLookupIndex*>(this)->placeOf(id, hash);
        return place.entry ? &entries_[place.entry - 1].text : nullptr;
    }

    std::size_t size() const { return size_; }

    template <class Visit> void forEach(Visit visit) const
    {
        for (std::size_t i = 0; i < room_; ++i)
            if (places_[i].entry)
                visit(entries_[places_[i].entry - 1].id());
    }

private:
    struct Entry {
        const char* idBytes;
        std::size_t idSize;
        std::string_view text;
        std::uint64_t hash;
        std::string_view id() const { return { idBytes, idSize }; }
    };

    // The number of an entry counted from one (0: a free place), and the
    // upper half of its hash.
    struct Place {
        std::uint32_t entry = 0;
        std::uint32_t tag = 0;
    };
    static std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    static constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    static constexpr std::uint64_t kFinal = 0xFF51AFD7ED558CCDull;

    static std::uint64_t mixed(std::uint64_t hash, std::uint64_t word)
    {
        return (std::rotl(hash, 5) ^ word) * kMultiplier;
    }

    // Eight bytes, the first in the lowest.
    static std::uint64_t wordAt(const char* bytes)
    {
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        if constexpr (std::endian::native != std::endian::little) {
            std::uint64_t swapped = 0;
            for (int i = 0; i < 8; ++i, word >>= 8)
                swapped = swapped << 8 | (word & 0xFF);
            word = swapped;
        }
        return word;
    }

    // The last 1 to 7 bytes of an id as one word, the first in the lowest
    // byte and zero above them: one load where eight bytes can be read,
    // else a byte at a time.
    static std::uint64_t tailWord(const char* bytes, std::size_t left, std::size_t readable)
    {
        if (readable >= 8)
            return wordAt(bytes) & ((std::uint64_t { 1 } << (8 * left)) - 1);
        std::uint64_t word = 0;
        for (std::size_t i = left; i-- > 0;)
            word = word << 8 | static_cast<unsigned char>(bytes[i]);
        return word;
    }

    // The place of the id, or the free place where it would go.
    Place& placeOf(std::string_view id, std::uint64_t hash)
    {
        const std::size_t mask = room_ - 1;
        const std::uint32_t tag = tagOf(hash);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Place& place = places_[i];
            if (place.entry == 0)
                return place;
            if (place.tag != tag)
                continue;
            const Entry& entry = entries_[place.entry - 1];
            if (entry.hash == hash && entry.idSize == id.size()
                && (id.empty() || std::memcmp(entry.idBytes, id.data(), id.size()) == 0))
                return place;
        }
    }

    std::vector<Entry> entries_;
    std::unique_ptr<Place[]> places_;
    std::size_t room_ = 0;
    std::size_t size_ = 0;
};

} // namespace quillet
