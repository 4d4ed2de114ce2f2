#pragma once
// "Все параметры…": every key of the selected item's section with its
// effective value, inherited ones in grey italics with where they come from,
// filtered by typed text. A value typed into the table is saved at once into
// the item's own section, as the page's save writes.

#include "items/ItemKeys.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace quillet
{

class AllKeysWindow : public QDialog
{
    Q_OBJECT
public:
    enum Column { Key, Value, Origin };

    AllKeysWindow(ItemKeyReader& reader, QWidget* parent);

    // Shows the keys of the item at this index of the page's list.
    void showItem(int index, const QString& itemName);

    QLineEdit* filter() const { return filter_; }
    QTableWidget* table() const { return table_; }
    QLabel* status() const { return status_; }

signals:
    // A value was written: the page reads the item again.
    void saved();

private:
    void fill();
    void applyFilter();
    void valueEdited(QTableWidgetItem* cell);

    ItemKeyReader& reader_;
    int index_ = -1;
    std::optional<ItemKeys> item_;
    QLineEdit* filter_;
    QTableWidget* table_;
    QLabel* status_;
    bool filling_ = false;
};

} // namespace quillet
