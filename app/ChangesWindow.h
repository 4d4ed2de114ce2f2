#pragma once
// "Изменения": every key the program changed in the game files that have a
// backup, with the item's name, the old and the new value and the file, and
// a "Вернуть" for each line that puts the backup's line back. The list is
// read anew whenever the window is shown and after every save.

#include "core/KeyChanges.h"
#include "core/NamedCells.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace quillet
{

class ChangesWindow : public QWidget
{
    Q_OBJECT
public:
    ChangesWindow(CellStore& cells, QWidget* owner);

    // Reads the changes of every file with a backup again.
    void refresh();
    // The changes listed, row by row.
    const std::vector<KeyChange>& changes() const { return changes_; }

    QTableWidget* table() const { return table_; }
    QPushButton* revertButton(int row) const;
    QPushButton* revertAllButton() const { return revertAll_; }
    QLabel* statusLabel() const { return status_; }

    enum Column { Item, Key, Old, New, File, Action };

signals:
    // A game file was changed back: what the pages show may be out of date.
    void reverted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void revertRow(int row);
    void revertEverything();
    // Reverts the changes and says which could not be.
    void revert(const std::vector<KeyChange>& changes);

    CellStore& cells_;
    NamedCell gamePath_;
    NamedCell game_;
    std::vector<KeyChange> changes_;
    QTableWidget* table_;
    QLabel* status_;
    QPushButton* revertAll_;
    QPushButton* refresh_;
};

} // namespace quillet
