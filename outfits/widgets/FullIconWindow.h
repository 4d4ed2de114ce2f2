#pragma once
// The small window "full_icon" of the outfit page: the selected outfit's
// full-figure picture, cut from the NPC texture when the user clicks the
// outfit's inventory icon. It hides as soon as it loses the focus.

#include "core/NamedCells.h"
#include "items/widgets/QtBitmap.h"

#include <QWidget>

namespace quillet
{

class IconPicture;

class FullIconWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FullIconWindow(CellStore& cells);

    // Shows the window and the picture of the wanted name.
    void showPicture();
    // The selected outfit's full_icon_name; nothing is shown yet.
    void setWantedName(const TData& name);

    QImage picture() const;

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void cutPicture();
    std::string settingsFile() const;
    void restorePosition();

    NamedCell programFolder_;
    NamedCell iconNpc_;
    NamedCell npcTexture_;
    IconPicture* picture_;
    std::string wantedName_;
    bool positionRestored_ = false;
    AfterFilling afterFilling_;
};

} // namespace quillet
