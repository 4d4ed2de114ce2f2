/*
 * The panel's name signal and the icon box's click both reach the window through built(), so
 * whichever comes first creates it and the other finds the same one.
 */
#include "app/OutfitFullIcon.h"

#include "app/ApplicationIcon.h"
#include "items/widgets/IconBox.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ParamPanel.h"
#include "outfits/widgets/FullIconWindow.h"

namespace quillet
{

OutfitFullIcon::OutfitFullIcon(CellStore& cells, ItemPage& page)
    : QObject(&page)
    , cells_(cells)
{
    connect(
        page.panel(), &ParamPanel::fullIconName, this, [this](const TData& name) { built().setWantedName(name); });
    connect(page.iconBox(), &IconBox::clicked, this, [this] { built().showPicture(); });
}

// Defined here because deleting the held window needs FullIconWindow's complete type, which the
// header only declares.
OutfitFullIcon::~OutfitFullIcon() = default;

FullIconWindow& OutfitFullIcon::built()
{
    if (!window_) {
        window_ = std::make_unique<FullIconWindow>(cells_);
        // The program's icon, as on the main window.
        window_->setWindowIcon(applicationIcon());
    }
    return *window_;
}

} // namespace quillet
