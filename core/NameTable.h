#pragma once
// A hash table from names to values that keeps only views of the names:
// built once over text that outlives it (a game's section heads, a string
// table's ids), it allocates no node per name, so a table of thousands of
// names costs about what reading them costs. Open addressing with linear
// probing; the first value given for a name stays.

#include "core/AsciiCase.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet
{

enum class NameCase { Exact, IgnoreAscii };

template <class Value, NameCase Case> class NameTable
{
public:
    // Adds the name with this value unless it is there; either way, the value
    // held for the name (valid until the table next grows: a look leaves it
    // in place) and whether this call added it.
    std::pair<Value*, bool> tryEmplace(std::string_view name, Value value)
    {
        return tryEmplace(name, std::move(value), hashOf(name));
    }

    const Value* find(std::string_view name) const { return find(name, hashOf(name)); }

    // The same with the name's hash taken once by hash(): a name looked for
    // and then added is hashed once.
    static std::uint64_t hash(std::string_view name) { return hashOf(name); }
    std::pair<Value*, bool> tryEmplace(std::string_view name, Value value, std::uint64_t hash)
    {
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        Slot* slot = probe(name, hash);
        if (slot->used)
            return { &slot->value, false };
        *slot = Slot { name, std::move(value), hash, true };
        ++size_;
        return { &slot->value, true };
    }

    const Value* find(std::string_view name, std::uint64_t hash) const
    {
        if (slots_.empty())
            return nullptr;
        const Slot* slot = const_cast<NameTable*>(this)->probe(name, hash);
        return slot->used ? &slot->value : nullptr;
    }

    // Room for this many names without growing on the way.
    void reserve(std::size_t names)
    {
        std::size_t room = slots_.empty() ? 64 : slots_.size();
        while (room < names * 2)
            room *= 2;
        if (room > slots_.size())
            rehash(room);
    }

    std::size_t size() const { return size_; }

    template <class Visit> void forEach(Visit visit) const
    {
        for (const Slot& slot : slots_)
            if (slot.used)
                visit(slot.name, slot.value);
    }

private:
    struct Slot {
        std::string_view name;
        Value value {};
        std::uint64_t hash = 0;
        bool used = false;
    };

    static char comparable(char c) { return Case == NameCase::IgnoreAscii ? foldAscii(c) : c; }

    // Eight bytes at a time: the names are ids and section names of a few
    // dozen bytes, hashed once when the table is built and once per lookup.
    // The end state is mixed whole, so that the low bits that pick a slot
    // depend on every byte: the names of a scaled game differ in a byte or
    // two only, and would crowd into a few slots.
    static std::uint64_t hashOf(std::string_view name)
    {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
        std::uint64_t hash = name.size() * kMultiplier;
        auto mix = [&](std::uint64_t word) {
            if constexpr (Case == NameCase::IgnoreAscii)
                word = foldAsciiWord(word);
            hash = (hash ^ word) * kMultiplier;
            hash ^= hash >> 29;
        };
        const char* bytes = name.data();
        std::size_t left = name.size();
        for (; left >= 8; bytes += 8, left -= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            mix(word);
        }
        if (left > 0)
            mix(tailWord(bytes, left, name.size()));
        hash ^= hash >> 33;
        hash *= 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 33;
        hash *= 0xC4CEB9FE1A85EC53ull;
        hash ^= hash >> 33;
        return hash;
    }

    // The last 1 to 7 bytes of a name as one word, zero above them, as a
    // copy of them into a cleared word gives it on a little-endian
    // processor: read with whole loads, not a copy of a varying length,
    // which costs a call for every name.
    static std::uint64_t tailWord(const char* bytes, std::size_t left, std::size_t size)
    {
        std::uint64_t word = 0;
        if constexpr (std::endian::native != std::endian::little) {
            std::memcpy(&word, bytes, left);
        } else if (size >= 8) {
            // The eight bytes that end the name; the ones before the tail shift out.
            std::memcpy(&word, bytes + left - 8, 8);
            word >>= 64 - 8 * left;
        } else if (left >= 4) {
            std::uint32_t low, high;
            std::memcpy(&low, bytes, 4);
            std::memcpy(&high, bytes + left - 4, 4);
            word = low | (std::uint64_t { high } << (8 * (left - 4)));
        } else {
            const auto byte
                = [&](std::size_t i) { return std::uint64_t { static_cast<unsigned char>(bytes[i]) }; };
            word = byte(0) | (byte(left / 2) << (8 * (left / 2))) | (byte(left - 1) << (8 * (left - 1)));
        }
        return word;
    }

    static bool same(std::string_view a, std::string_view b)
    {
        if constexpr (Case == NameCase::IgnoreAscii)
            return equalsIgnoreAsciiCase(a, b);
        else
            return a == b;
    }

    // The slot of the name, or the free one where it would go.
    Slot* probe(std::string_view name, std::uint64_t hash)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (!slot.used || (slot.hash == hash && same(slot.name, name)))
                return &slot;
        }
    }

    void grow() { rehash(slots_.empty() ? 64 : slots_.size() * 2); }

    void rehash(std::size_t room)
    {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(room));
        for (Slot& slot : old)
            if (slot.used)
                *probe(slot.name, slot.hash) = std::move(slot);
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace quillet
