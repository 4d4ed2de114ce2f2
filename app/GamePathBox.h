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
    // Adds to that tool-tip how many problems the game's configuration has
    // (listed by the "Проблемы" button beside the box).
    void showProblemCount(int count);

    QString shownPath() const;

private:
    NamedCell gamePath_;
    NamedCell outsideIncludes_;
    QLabel* value_;
    QString skippedIncludes_; // the tool-tip's part about them
    int problemCount_ = 0;

    void composeToolTip();
};

} // namespace quillet
