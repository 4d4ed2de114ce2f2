#pragma once
// The group box "Внешний вид" of an item page: cuts the selected item's
// inventory icon out of the equipment texture and shows it.
//
// The standard form (rifles, pistols, ammunition, outfits) gets the icon
// rectangle in pixels from the page's panel. The artefact form gets the grid
// column and row in cells, has the 50 × 50 size built in, and loads the
// equipment texture that every other box reads through `ui_equip`.

#include "core/NamedCells.h"
#include "items/widgets/IconBoxDescriptors.h"
#include "items/widgets/IconCutCache.h"
#include "items/widgets/QtBitmap.h"

#include <QGroupBox>
#include <QImage>

#include <memory>

namespace quillet
{

class IconPicture;

class IconBox : public QGroupBox
{
    Q_OBJECT

public:
    IconBox(CellStore& cells, const IconBoxDescriptor& descriptor, QWidget* page);

    // Standard form. A chain (index, value): 0 width, 1 height, 2 left,
    // 3 top, in pixels, stored as given; nothing is drawn.
    void setRectangleValue(const TData& chain);
    // Brings the box to the front, then cuts the icon and shows it.
    void showIcon();

    // Artefact form: inv_grid_x and inv_grid_y in cells.
    void setGridColumn(const TData& cells);
    void setGridRow(const TData& cells);
    void showArtefactIcon();
    // Publishes the equipment texture of the game in `gamepath` as `ui_equip`
    // and starts decoding it (see QtBitmap).
    void loadTexture();

    QImage picture() const;

    // While one of these lives, the box takes every value and every request
    // to show its icon, but cuts the icon only once, for the values it holds
    // when the last one ends: a page that reads many items in one go
    // ("Вставить все") shows only the last of them.
    class CutsHeld
    {
    public:
        explicit CutsHeld(IconBox& box);
        ~CutsHeld();
        CutsHeld(const CutsHeld&) = delete;
        CutsHeld& operator=(const CutsHeld&) = delete;

    private:
        IconBox& box_;
    };

signals:
    void clicked();

private:
    void cutStandardIcon();
    // A texture still loading is cut from once it is filled, with the
    // rectangle the box holds then.
    void cutAndShow(
        const TData& texture, const TData& left, const TData& top, const TData& width, const TData& height);
    void showTextureProblem(const QtBitmap& texture);
    // Cuts as the box's form does, from the values it holds now.
    void cutForForm();

    // The indexes the panel sends the rectangle values under.
    enum RectangleValue { Width, Height, Left, Top, RectangleValueCount };

    const IconBoxDescriptor& descriptor_;
    NamedCell equipment_;
    NamedCell gamePath_;
    IconPicture* picture_;
    TData rectangle_[RectangleValueCount];
    std::int32_t artefactLeft_ = 0;
    std::int32_t artefactTop_ = 0;
    std::shared_ptr<QtBitmap> texture_ = std::make_shared<QtBitmap>();
    AfterFilling afterFilling_;
    IconCutCache cuts_;
    int cutHolds_ = 0;
    bool cutHeldBack_ = false;
};

} // namespace quillet
