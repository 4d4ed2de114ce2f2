#pragma once
// One tab of the main window: the category's item list, the selected item's
// parameter panel, icon and description, and the summary table. The values
// come from the category's record reader through readItem/receiveRecordValue.

#include "core/NamedCells.h"
#include "core/TData.h"
#include "items/Categories.h"
#include "items/ItemKeys.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QListWidget;
class QPushButton;

namespace quillet
{

struct PageDescriptor;
class AllKeysWindow;
class ChannelMap;
class DescriptionBox;
class DescriptionsAhead;
class IconBox;
class ListFilter;
class ParamPanel;
class SummaryTable;
class SummaryTableFace;

class ItemPage : public QWidget
{
    Q_OBJECT
public:
    // The descriptor is the category's (app/PageDescriptors.h) and outlives the page.
    // The page in front at start has its panel make its fields after the
    // page's first paint (ParamPanel), and its summary table with them: an
    // empty table is painted by a stand-in until then (SummaryTableFace).
    enum class Start { Covered, InFrontBeforeFirstPaint };
    ItemPage(CellStore& cells, Category category, const PageDescriptor& descriptor, QWidget* mainForm,
        Start start = Start::Covered);
    ~ItemPage() override;

    // Input 0: brings the page to the front and selects its first item.
    void showPage();
    // Input 1, once at start: the table file and the item list.
    void load();
    // Input 2: a (channel, value) chain from the record reader.
    void receiveRecordValue(const TData& chain);
    // Outfits and artefacts: where the page learns the immunity section of
    // the item shown (the record reader's), so that values typed for an item
    // without one are kept and marked instead of vanishing on save.
    void setImmunitySectionSource(std::function<std::string()> source);

    // The page's controls, for the main window's tests and the page's own.
    QListWidget* itemList() const { return list_; }
    ParamPanel* panel() const { return panel_; }
    // Makes the table first if its stand-in still paints it.
    SummaryTable* table() const;
    // Whether the summary table is not made yet.
    bool tablePending() const { return table_ == nullptr; }
    DescriptionBox* descriptionBox() const { return description_; }
    const DescriptionsAhead* descriptionsAhead() const { return descriptionsAhead_; }
    IconBox* iconBox() const { return iconBox_; }
    QPushButton* button(int index) const { return buttons_.at(index); }
    ListFilter* listFilter() const { return filter_; }

    // Reads the selected item again, as after a save: its file changed.
    void rereadSelectedItem();
    QPushButton* allKeysButton() const { return allKeysButton_; }
    // Null until first opened.
    AllKeysWindow* allKeysWindow() const { return allKeysWindow_; }

    // "Все параметры…" of the selected item (the button, or a double-click on
    // the description); nothing without a selected item.
    void openAllKeys();

    // The buttons in their order on the page.
    enum Button { Insert, InsertAll, Delete, Clear, Refresh, Save };

signals:
    // Output 0: the list index of the selected item.
    void readItem(const quillet::TData& index);
    // Output 1: (edit index, text) for the record reader's queue.
    void pendingEdit(const quillet::TData& edit);

private:
    void buildButtons();
    void setUpTable();
    QFont tableFont() const;
    // Reads the table file into the table, or into a stand-in while the
    // panel's fields wait for the page's first paint and the file has no row.
    void loadTable();
    void applyTabOrder();
    int selectedRow() const; // −1 when no item is selected
    void selectByIndex(const TData& index);
    void onSelection(int index);
    void insertRow();
    void insertAllRows();
    void routeByChannel(const TData& chain);
    void keepSelectionShown();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Category category_;
    const PageDescriptor& descriptor_;
    NamedCell names_;
    NamedCell descriptions_;
    QListWidget* list_;
    ParamPanel* panel_;
    IconBox* iconBox_;
    DescriptionBox* description_;
    DescriptionsAhead* descriptionsAhead_;
    SummaryTable* table_;
    SummaryTableFace* tableFace_ = nullptr;
    ChannelMap* channelMap_;
    std::array<QPushButton*, 6> buttons_ {};
    ListFilter* filter_;
    ItemKeyReader keyReader_;
    QPushButton* allKeysButton_;
    AllKeysWindow* allKeysWindow_ = nullptr;
    bool okFlag_ = true; // false while "Вставить все" runs: the description stays
};

} // namespace quillet
