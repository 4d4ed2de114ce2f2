// The include scan over any weapons.ltx: the weapon files it names (two real
// ones lie beside it) are sorted into slots, and the lists of each slot stay
// parallel whatever the lines hold.

#include "core/NamedCells.h"
#include "fuzz/ScratchFolder.h"
#include "weapons/WeaponListScan.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quillet;

namespace
{

// Writes the two weapon files on the first call only; later inputs find them in place. The folder
// is the rifle's full path less its file name, so it ends in the separator.
std::string weaponFolder()
{
    static const std::string folder = [] {
        const std::string rifle = fuzz::writeScratchFile(
            "gamedata/config/weapons/w_ak74.ltx", "[wpn_ak74]\r\nslot = 2\r\ninv_name = wpn-ak74\r\n");
        // Differs from the rifle on purpose of coverage: LF line ends, no blanks round "=", a
        // comment after the slot and a description instead of an inv_name.
        fuzz::writeScratchFile("gamedata/config/weapons/w_pm.ltx", "[wpn_pm]\nslot=1 ; pistol\ndescription=d\n");
        return rifle.substr(0, rifle.size() - std::string_view("w_ak74.ltx").size());
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = weaponFolder();
    const std::string weaponsLtx = fuzz::writeScratchFile(
        "gamedata/config/weapons/weapons.ltx", std::string_view(reinterpret_cast<const char*>(data), size));

    // Fresh cells for each input, so that no list of an earlier scan is counted in this one.
    CellStore cells;
    NamedCell(cells, "weapons.ltx").write(weaponsLtx);
    WeaponListScan scan(cells);
    bool done = false;
    scan.onDone = [&] { done = true; };
    scan.scan();

    // Checked straight after scan() returns, so onDone has to be called before that, even for an
    // empty or senseless file.
    fuzz::require(done, "the scan always ends");
    for (int slot = 0; slot < WeaponListScan::kNamedSlots; ++slot) {
        const std::string n = std::to_string(slot);
        const std::size_t files = NamedCell(cells, "slot" + n).list().size();
        fuzz::require(NamedCell(cells, "slot" + n + "_sec_name").list().size() == files
                && NamedCell(cells, "slot" + n + "_inv_name").list().size() == files
                && NamedCell(cells, "slot" + n + "_desc").list().size() == files,
            "the lists of a slot stay parallel");
    }
    return 0;
}
