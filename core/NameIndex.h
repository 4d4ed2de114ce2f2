#pragma once
// Names to the numbers of the things that hold them, for a table built once
// over thousands of names that stand elsewhere (a game's sections): a place
// is eight bytes, the thing's number and 32 bits of the name's hash, so the
// table of a large game stays in the processor's nearer caches while the
// files are read, and a look that meets another name's place compares the
// name only where the hash bits agree. The caller gives the name of a number
// (nameOf) when one is compared. Open addressing with linear probing.

#include "core/NameTable.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace quillet
{

class NameIndex
{
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t { 0 };

private:
    // entry: the number plus one, 0 for a free place, so that a new table
    // is cleared memory.
    struct Slot {
        std::uint32_t entry;
        std::uint32_t hash;
    };

public:
    // The hash a look takes, as the name tables hash names as they stand.
    static std::uint32_t hash(std::string_view name)
    {
        return static_cast<std::uint32_t>(NameTable<bool, NameCase::Exact>::hash(name));
    }

    // Where a name stands or would go: its number (kNone when it is not
    // there), valid until the next add.
    class Place
    {
    public:
        std::uint32_t number() const { return slot_->entry - 1; }

    private:
        friend class NameIndex;
        Slot* slot_ = nullptr;
        std::uint32_t hash_ = 0;
    };

    // The place of the name, with room made for one more name: a name that
    // is not there can be given it by add() after other looks (find) but
    // before any other place is taken.
    template <class NameOf> Place place(std::string_view name, std::uint32_t hash, NameOf&& nameOf)
    {
        if ((size_ + 1) * 2 > room_)
            grow();
        Place place;
        place.slot_ = probe(name, hash, nameOf);
        place.hash_ = hash;
        return place;
    }

    void add(const Place& place, std::uint32_t number)
    {
        *place.slot_ = Slot { number + 1, place.hash_ };
        ++size_;
    }

    template <class NameOf> std::uint32_t find(std::string_view name, NameOf&& nameOf) const
    {
        return room_ == 0 ? kNone : const_cast<NameIndex*>(this)->probe(name, hash(name), nameOf)->entry - 1;
    }

private:
    template <class NameOf> Slot* probe(std::string_view name, std::uint32_t hash, NameOf& nameOf)
    {
        const std::size_t mask = room_ - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.entry == 0 || (slot.hash == hash && nameOf(slot.entry - 1) == name))
                return &slot;
        }
    }

    // A game has thousands of sections: the table starts with room for two
    // thousand names and grows fourfold, so that each name is moved once or
    // twice on the way to the size it ends at.
    void grow()
    {
        const std::size_t room = room_ == 0 ? 4096 : room_ * 4;
        std::unique_ptr<Slot[]> old = std::exchange(slots_, std::make_unique<Slot[]>(room));
        const std::size_t oldRoom = std::exchange(room_, room);
        // Every name is there once: each goes to the first free place from its own.
        for (std::size_t n = 0; n < oldRoom; ++n)
            if (old[n].entry != 0)
                for (std::size_t i = old[n].hash & (room - 1);; i = (i + 1) & (room - 1))
                    if (slots_[i].entry == 0) {
                        slots_[i] = old[n];
                        break;
                    }
    }

    std::unique_ptr<Slot[]> slots_;
    std::size_t room_ = 0;
    std::size_t size_ = 0;
};

} // namespace quillet
