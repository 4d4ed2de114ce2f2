#pragma once
// A hash table from names to values that keeps only views of the names:
// built once over text that outlives it (a game's section heads, a string
// table's ids), it allocates no node per name, so a table of thousands of
// names costs about what reading them costs. Open addressing with linear
// probing; the first value given for a name stays.

#include "core/AsciiCase.h"

#include <cstdint>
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
    // held for the name (valid until the next call) and whether this call added it.
    std::pair<const Value*, bool> tryEmplace(std::string_view name, Value value)
    {
        if ((size_ + 1) * 2 > slots_.size())
            grow();
        const std::uint64_t hash = hashOf(name);
        Slot* slot = probe(name, hash);
        if (slot->used)
            return { &slot->value, false };
        *slot = Slot { name, std::move(value), hash, true };
        ++size_;
        return { &slot->value, true };
    }

    const Value* find(std::string_view name) const
    {
        if (slots_.empty())
            return nullptr;
        const Slot* slot = const_cast<NameTable*>(this)->probe(name, hashOf(name));
        return slot->used ? &slot->value : nullptr;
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

    static std::uint64_t hashOf(std::string_view name)
    {
        std::uint64_t hash = 0xcbf29ce484222325ull; // FNV-1a
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(comparable(c))) * 0x100000001b3ull;
        return hash;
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

    void grow()
    {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots_.empty() ? 64 : slots_.size() * 2));
        for (Slot& slot : old)
            if (slot.used)
                *probe(slot.name, slot.hash) = std::move(slot);
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

} // namespace quillet
