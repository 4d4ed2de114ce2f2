#pragma once
// "Проблемы": what the game would stop on while loading its configuration
// (a section defined twice, an include that cannot be found, an include
// cycle, a parent not loaded first, …), one line each, with a status line.
// The editor reads on past every one of them; the list is only there to be
// looked at, never pushed at the user. Read anew whenever it is shown.

#include "core/NamedCells.h"

#include <QPushButton>
#include <QWidget>

class QLabel;
class QListWidget;

namespace quillet
{

class ProblemsWindow : public QWidget
{
    Q_OBJECT
public:
    ProblemsWindow(CellStore& cells, QWidget* owner);

    // Reads the game's configuration as it is now and lists its problems.
    void refresh();
    int problemCount() const;

    QListWidget* list() const { return list_; }
    QLabel* statusLabel() const { return status_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    NamedCell gamePath_;
    NamedCell game_;
    QListWidget* list_;
    QLabel* status_;
};

// The button beside the game path box that opens the list; shown only while
// there is something to list, with the number in its caption.
class ProblemsButton : public QPushButton
{
    Q_OBJECT
public:
    ProblemsButton(CellStore& cells, QWidget* owner);

    // Counts the problems again (after the start has read the game).
    void refresh();
    // Null until first opened.
    ProblemsWindow* window() const { return window_; }
    int problemCount() const { return count_; }

private:
    void openWindow();

    CellStore& cells_;
    ProblemsWindow* window_ = nullptr;
    int count_ = 0;
};

} // namespace quillet
