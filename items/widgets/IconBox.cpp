/*
 * Cuts an icon out of the equipment texture and puts it into the picture widget. Rectangle values
 * are only stored as they come; a show request then reads them, and both forms end in cutAndShow.
 * That one step decides whether to cut now, after the texture has loaded, or when the last
 * CutsHeld ends.
 */
#include "items/widgets/IconBox.h"

#include "items/widgets/IconPicture.h"
#include "items/widgets/QtText.h"

namespace quillet
{

namespace
{

constexpr std::int32_t kArtefactIconPixels = 50;

} // namespace

IconBox::IconBox(CellStore& cells, const IconBoxDescriptor& descriptor, QWidget* page)
    : QGroupBox(QString::fromUtf8("Внешний вид"), page)
    , descriptor_(descriptor)
    , equipment_(cells, "ui_equip")
    , gamePath_(cells, "gamepath")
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
    // The head of the chain is the index, the rest the value: (2, 100) sets the left edge to 100.
    // Other indexes than 0 to 3 are ignored.
    const std::int32_t index = chain.toInteger();
    if (index >= 0 && index < RectangleValueCount)
        rectangle_[index] = chain.rest();
}

void IconBox::showIcon()
{
    raise();
    show();
    cutStandardIcon();
}

void IconBox::cutStandardIcon()
{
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
    // The texture is published without waiting for its pixels; a box that reads it while it loads
    // puts off its cut in cutAndShow.
    texture_ = QtBitmap::load({ gamePath_.text(), {} }, kEquipmentTexture);
    equipment_.write(TData(BitmapRef(texture_)));
}

QImage IconBox::picture() const
{
    return picture_->image();
}

void IconBox::cutForForm()
{
    descriptor_.artefactForm ? showArtefactIcon() : cutStandardIcon();
}

IconBox::CutsHeld::CutsHeld(IconBox& box)
    : box_(box)
{
    ++box_.cutHolds_;
}

IconBox::CutsHeld::~CutsHeld()
{
    // Holds may nest: only the end of the outermost one cuts, and only if a cut was asked for
    // meanwhile.
    if (--box_.cutHolds_ == 0 && box_.cutHeldBack_) {
        box_.cutHeldBack_ = false;
        box_.cutForForm();
    }
}

void IconBox::cutAndShow(
    const TData& texture, const TData& left, const TData& top, const TData& width, const TData& height)
{
    if (cutHolds_ > 0) {
        cutHeldBack_ = true;
        return;
    }
    QtBitmap* bitmap = textureOf(texture);
    if (!bitmap)
        return;
    if (bitmap->isLoading()) {
        // Starts over through cutForForm rather than with the arguments of this call, so values
        // that arrived during loading count.
        afterFilling_.run(*bitmap, this, [this] { cutForForm(); });
        return;
    }
    // Comes before the test for an empty image, so that a texture without pixels still gets its
    // problem into the hint.
    showTextureProblem(*bitmap);
    if (bitmap->image().isEmpty())
        return;
    const auto cut = cutRectangle(left, top, width, height);
    if (!cut)
        return;
    picture_->setImage(cuts_.cut(*bitmap, *cut));
}

void IconBox::showTextureProblem(const QtBitmap& texture)
{
    // The hint of the picture tells why it stays empty.
    QString hint = QString::fromUtf8(descriptor_.hint);
    // Added to the descriptor's hint, not to the one shown, so an earlier problem does not linger.
    if (!texture.problem().empty())
        hint += QStringLiteral("\n") + toQString(texture.file()) + QStringLiteral(": ")
            + QString::fromStdString(texture.problem());
    picture_->setToolTip(hint);
}

} // namespace quillet
