#include "outfits/widgets/FullIconWindow.h"

#include "core/Profile.h"
#include "items/widgets/IconPicture.h"
#include "items/widgets/QtBitmap.h"
#include "outfits/FullIconCut.h"

#include <QHideEvent>

namespace quillet
{

namespace
{

constexpr char kSection[] = "childform";
constexpr QRect kDefaultGeometry(900, 100, 130, 322);

} // namespace

FullIconWindow::FullIconWindow(CellStore& cells)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , programFolder_(cells, "ed_path")
    , iconNpc_(cells, "icon_npc")
    , npcTexture_(cells, "ui_npc")
    , picture_(new IconPicture(IconDisplayMode::Centre, Qt::white, this))
{
    setWindowTitle("full_icon");
    // A window left open must not keep the program running after the main
    // window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kDefaultGeometry.size());
    move(kDefaultGeometry.topLeft());
    picture_->setGeometry(0, 0, 128, 320);
}

void FullIconWindow::showPicture()
{
    if (!positionRestored_)
        restorePosition();
    show();
    raise();
    activateWindow();
    cutPicture();
}

void FullIconWindow::cutPicture()
{
    QtBitmap* texture = textureOf(npcTexture_.read());
    if (!texture)
        return;
    if (texture->isLoading()) {
        // Cut once the texture is there, for the name wanted then.
        afterFilling_.run(*texture, this, [this] { cutPicture(); });
        return;
    }
    if (texture->image().isEmpty())
        return;
    if (const auto cut = fullIconCut(iconNpc_.list(), wantedName_))
        picture_->setImage(texture->icon(*cut));
}

void FullIconWindow::setWantedName(const TData& name)
{
    wantedName_ = name.toText();
}

QImage FullIconWindow::picture() const
{
    return picture_->image();
}

bool FullIconWindow::event(QEvent* event)
{
    // Clicking into another window closes this one, which only hides it.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        hide();
    return QWidget::event(event);
}

void FullIconWindow::hideEvent(QHideEvent* event)
{
    // Spontaneous hides come from the window system (minimising), not from
    // the window closing.
    if (!event->spontaneous()) {
        const std::string file = settingsFile();
        profile::writeInteger(file, kSection, "Left", x());
        profile::writeInteger(file, kSection, "Top", y());
        profile::writeInteger(file, kSection, "Width", width());
        profile::writeInteger(file, kSection, "Height", height());
    }
    QWidget::hideEvent(event);
}

std::string FullIconWindow::settingsFile() const
{
    return programFolder_.text() + "data\\quillet.ini";
}

void FullIconWindow::restorePosition()
{
    const std::string file = settingsFile();
    const int width = profile::readInteger(file, kSection, "Width", kDefaultGeometry.width());
    const int height = profile::readInteger(file, kSection, "Height", kDefaultGeometry.height());
    // The frame only keeps the user from resizing; a size that cannot be a
    // window's keeps the default one.
    if (width > 0 && height > 0)
        setFixedSize(width, height);
    move(profile::readInteger(file, kSection, "Left", kDefaultGeometry.left()),
        profile::readInteger(file, kSection, "Top", kDefaultGeometry.top()));
    positionRestored_ = true;
}

} // namespace quillet
