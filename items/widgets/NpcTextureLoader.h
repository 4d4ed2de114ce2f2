#pragma once
// Loads the NPC texture at start and publishes it as `ui_npc`, from which the
// full-icon window cuts the outfits' large pictures.

#include "core/NamedCells.h"
#include "items/widgets/QtBitmap.h"

#include <QObject>

#include <memory>

namespace quillet
{

class NpcTextureLoader : public QObject
{
    Q_OBJECT

public:
    explicit NpcTextureLoader(CellStore& cells);

    // Publishes the NPC texture of the game in `gamepath` while a worker
    // thread decodes it (see QtBitmap); a missing or damaged file gives an
    // empty bitmap. Then fires loaded(), which needs no pixels.
    void load();

signals:
    void loaded();

private:
    NamedCell npcTexture_;
    NamedCell gamePath_;
    std::shared_ptr<QtBitmap> texture_ = std::make_shared<QtBitmap>();
};

} // namespace quillet
