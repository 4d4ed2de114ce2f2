#pragma once
// The group box at the top of the main window that shows the game folder.

#include "core/NamedCells.h"

#include <QGroupBox>

class QLabel;

namespace quillet
{

class GamePathBox : public QGroupBox
{
    Q_OBJECT

public:
    GamePathBox(CellStore& cells, QWidget* form);

    // Shows the current text of `gamepath`.
    void showGamePath();
    // Lists the includes that the weapon scan skipped because they lead out
    // of the game folder (`outside_includes`) in the box's tool-tip.
    void showSkippedIncludes();

    QString shownPath() const;

private:
    NamedCell gamePath_;
    NamedCell outsideIncludes_;
    QLabel* value_;
};

} // namespace quillet
