#pragma once
// The outfit page's full-figure window: built when the first outfit is shown,
// told each shown outfit's full_icon_name, and opened by a click on the
// outfit's inventory icon.

#include "core/NamedCells.h"

#include <QObject>

#include <memory>

namespace quillet
{

class FullIconWindow;
class ItemPage;

class OutfitFullIcon : public QObject
{
    Q_OBJECT
public:
    // Becomes a child of the page, and goes with it.
    OutfitFullIcon(CellStore& cells, ItemPage& page);
    ~OutfitFullIcon() override;

    // Null until the first outfit is shown.
    FullIconWindow* window() const { return window_.get(); }

private:
    FullIconWindow& built();

    CellStore& cells_;
    std::unique_ptr<FullIconWindow> window_;
};

} // namespace quillet
