#include "items/widgets/IconBox.h"

#include "items/widgets/IconPicture.h"

namespace quillet
{

namespace
{

constexpr std::int32_t kArtefactIconPixels = 50;

} // namespace

IconBox::IconBox(CellStore& cells, const IconBoxDescriptor& descriptor, QWidget* page)
    : QGroupBox(QString::fromUtf8("Внешний вид"), page)
    , equipment_(cells, "ui_equip")
    , picture_(new IconPicture(descriptor.mode, descriptor.background, this))
{
    setFlat(descriptor.flat);
    setGeometry(descriptor.groupBox);
    picture_->setGeometry(descriptor.picture);
    picture_->setToolTip(QString::fromUtf8(descriptor.hint));
    if (descriptor.clickable)
        connect(picture_, &IconPicture::clicked, this, &IconBox::clicked);
}

void IconBox::setRectangleValue(const TData& chain)
{
    const std::int32_t index = chain.toInteger();
    if (index >= 0 && index < RectangleValueCount)
        rectangle_[index] = chain.rest();
}

void IconBox::showIcon()
{
    raise();
    show();
    cutAndShow(equipment_.read(), rectangle_[Left], rectangle_[Top], rectangle_[Width], rectangle_[Height]);
}

void IconBox::setGridColumn(const TData& cells)
{
    artefactLeft_ = gridCellsToPixels(cells);
}

void IconBox::setGridRow(const TData& cells)
{
    artefactTop_ = gridCellsToPixels(cells);
}

void IconBox::showArtefactIcon()
{
    cutAndShow(TData(BitmapRef(texture_)), artefactLeft_, artefactTop_, kArtefactIconPixels, kArtefactIconPixels);
}

void IconBox::loadTexture()
{
    equipment_.write(TData(BitmapRef(texture_)));
    texture_->image = quillet::loadTexture("data\\ui_icon_equipment.jpg");
}

QImage IconBox::picture() const
{
    return picture_->image();
}

void IconBox::cutAndShow(
    const TData& texture, const TData& left, const TData& top, const TData& width, const TData& height)
{
    const QImage* image = textureOf(texture);
    if (!image)
        return;
    const auto cut = cutRectangle(left, top, width, height);
    if (!cut)
        return;
    picture_->setImage(cutTexture(*image, *cut));
}

} // namespace quillet
