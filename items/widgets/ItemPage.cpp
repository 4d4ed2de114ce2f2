#include "items/widgets/ItemPage.h"

#include "core/FileCache.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "items/GameDescriptor.h"
#include "items/RecordReaderLayout.h"
#include "items/TableRow.h"
#include "items/widgets/AllKeysWindow.h"
#include "items/widgets/ChannelMap.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/DescriptionsAhead.h"
#include "items/widgets/IconBox.h"
#include "items/widgets/ItemNameDelegate.h"
#include "items/widgets/ListFilter.h"
#include "items/widgets/PageDescriptor.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/QtText.h"
#include "items/widgets/SummaryTable.h"
#include "items/widgets/SummaryTableFace.h"

#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace quillet
{

namespace
{

std::vector<int> currentValueOrder(Category category)
{
    std::vector<int> order;
    for (const DataPoint& point : categoryInfo(category).dataPoints)
        order.push_back(point.editIndex);
    return order;
}

// The list filter's field sits in the free stretch of the button row,
// between "Очистить" and "Обновить".
constexpr int kFilterLeft = 335;
// The filter ends at 335 + 150 = 485 and the all-keys button takes 489 to 577 in the same row, so
// widening the filter moves that button towards descriptor_.refreshLeft.
constexpr int kFilterWidth = 150;
constexpr int kFilterHeight = 21;

// When toCp1251() gives no result the whole text becomes empty; insertRow() still passes it on, so
// the parameters after it keep their numbers.
std::string gameText(const QString& text)
{
    return toCp1251(text).value_or(std::string());
}

const PanelDescriptor& panelFor(const PageDescriptor& page, const GameDescriptor& game)
{
    return page.panelOfGame ? page.panelOfGame(game) : page.panel();
}

// The panel tables are drawn for the first game; another game may call a
// parameter otherwise or not read it at all.
void adaptToGame(ParamPanel& panel, Category category, const GameDescriptor& game)
{
    for (const LabelDifference& label : game.labelDifferences)
        panel.setCaption(
            QString::fromUtf8(label.firstGameText), QString::fromUtf8(label.text), QString::fromUtf8(label.hint));
    for (const KeyLine& line : keyList(recordReaderLayout(category).mainKeys)) {
        const KeyDifference* difference = game.keyDifference(line.key);
        // A key with no pendingPosition has no edit index to disable, so the optional is tested
        // before it is read.
        if (difference && difference->whyNotRead && line.pendingPosition)
            panel.disableEdit(static_cast<int>(*line.pendingPosition), QString::fromUtf8(difference->whyNotRead));
    }
}

} // namespace

// Members are initialised in the order the header declares them, and some depend on earlier ones:
// table_ asks panel_ whether its fields are pending, channelMap_ takes *panel_ and
// descriptionsAhead_ takes *description_. Moving those declarations could read a pointer not yet
// set. filter_ and the buttons are set only in the body.
ItemPage::ItemPage(
    CellStore& cells, Category category, const PageDescriptor& descriptor, QWidget* mainForm, Start start)
    : QWidget(mainForm)
    , category_(category)
    , descriptor_(descriptor)
    , names_(cells, categoryInfo(category).namesCell)
    , descriptions_(cells, categoryInfo(category).descriptionsCell)
    , list_(new QListWidget(this))
    , panel_(new ParamPanel(panelFor(descriptor, currentGame(NamedCell(cells, "game"))),
          currentValueOrder(category), this,
          start == Start::InFrontBeforeFirstPaint ? ParamPanel::FieldsMade::AfterFirstPaint
                                                  : ParamPanel::FieldsMade::AtOnce))
    , iconBox_(new IconBox(cells, iconBoxDescriptor(category), this))
    , description_(new DescriptionBox(descriptor_.description, this))
    , descriptionsAhead_(new DescriptionsAhead(
          *description_, [this]() -> const StringList& { return descriptions_.list(); },
          [this] { return list_->currentRow(); }))
    , table_(panel_->fieldsPending() ? nullptr : new SummaryTable(this))
    , channelMap_(new ChannelMap(
          *panel_, [this] { return selectedRow(); }, this))
    , keyReader_(cells, category)
    , allKeysButton_(new QPushButton(QStringLiteral("Все параметры…"), this))
{
    setGeometry(5, 65, 785, 506);
    // The five pages lie on one spot: a raised page must hide the others.
    setAutoFillBackground(true);

    list_->setGeometry(descriptor_.listBox);
    list_->setItemDelegate(new ItemNameDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long name is cut at the list's edge (its tool-tip shows it whole); a
    // horizontal scroll bar would take the place of a row.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    if (descriptor_.listHint)
        list_->setToolTip(QString::fromUtf8(descriptor_.listHint));
    // Row −1 means that no row is current; onSelection() would use it as an index into the
    // descriptions, so it stops here.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            onSelection(row);
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &ItemPage::insertRow);

    if (table_)
        setUpTable();

    buildButtons();
    filter_
        = new ListFilter(list_, QRect(kFilterLeft, descriptor_.buttonTop + 2, kFilterWidth, kFilterHeight), this);
    connect(filter_, &ListFilter::changed, this, &ItemPage::keepSelectionShown);
    // In the free spot between the list filter and "Обновить".
    allKeysButton_->setGeometry(kFilterLeft + kFilterWidth + 4, descriptor_.buttonTop, 88, 25);
    allKeysButton_->setToolTip(QStringLiteral("Все ключи секции предмета, и унаследованные, с правкой любого"));
    connect(allKeysButton_, &QPushButton::clicked, this, &ItemPage::openAllKeys);
    description_->field()->viewport()->installEventFilter(this);

    // A page with panelInputOfChannel gets its grid values in routeByChannel() instead, so the
    // panel's rectangle is connected only for the other pages.
    if (!descriptor_.panelInputOfChannel)
        connect(panel_, &ParamPanel::rectanglePart, iconBox_, &IconBox::setRectangleValue);
    connect(channelMap_, &ChannelMap::pendingEdit, this, &ItemPage::pendingEdit);
    connect(channelMap_, &ChannelMap::clearRequested, panel_, &ParamPanel::clearNewValues);
    connect(channelMap_, &ChannelMap::reselect, this, &ItemPage::selectByIndex);

    adaptToGame(*panel_, category, currentGame(NamedCell(cells, "game")));
    // The table and the panel's fields join the tab chain when they are made.
    if (panel_->fieldsPending()) {
        // table() comes first because applyTabOrder() leaves out a table that does not exist yet.
        connect(panel_, &ParamPanel::fieldsMade, this, [this] {
            table();
            applyTabOrder();
        });
    } else {
        table();
        applyTabOrder();
    }
}

ItemPage::~ItemPage() = default;

QFont ItemPage::tableFont() const
{
    QFont tableFont = font();
    if (descriptor_.tableFontFamily)
        tableFont.setFamily(QString::fromUtf8(descriptor_.tableFontFamily));
    tableFont.setPointSize(descriptor_.tableFontPoints);
    return tableFont;
}

void ItemPage::setUpTable()
{
    table_->setGeometry(descriptor_.table);
    table_->setFont(tableFont());
    table_->setToolTip(QStringLiteral("табличное представление показателей."));
    table_->setColumns(descriptor_.initialColumns);
}

SummaryTable* ItemPage::table() const
{
    if (table_)
        return table_;
    // Making the table changes nothing it shows.
    auto* page = const_cast<ItemPage*>(this);
    page->table_ = new SummaryTable(page);
    page->setUpTable();
    if (tableFace_) {
        table_->loadFile(categoryInfo(category_).tableFile);
        // In its stand-in's place among the page's controls.
        table_->stackUnder(tableFace_);
        // A child made after its parent is shown stays hidden until show() is called.
        table_->show();
        tableFace_->handOver(table_);
        tableFace_->deleteLater();
        page->tableFace_ = nullptr;
    }
    return table_;
}

void ItemPage::loadTable()
{
    const char* file = categoryInfo(category_).tableFile;
    if (!table_ && !tableFace_) {
        const std::vector<std::string> lines = splitLines(readFile(file).value_or(std::string()));
        // Only a file of exactly one line, the column definitions with no row after them, has its
        // columns parsed; a file with rows gives standsFor() an empty list.
        std::vector<ColumnDefinition> columns
            = lines.size() == 1 ? parseColumnDefinitions(lines.front()) : std::vector<ColumnDefinition>();
        if (SummaryTableFace::standsFor(columns, *this, descriptor_.table.width())) {
            tableFace_ = new SummaryTableFace(std::move(columns), descriptor_.table, tableFont(), this);
            return;
        }
    }
    table()->loadFile(file);
}

void ItemPage::buildButtons()
{
    struct ButtonSpec {
        int left;
        int width;
        const char* caption;
        const char* hint;
    };
    // The entries follow the Button enum, because buttons_ is indexed by it. The loop runs to the
    // size of buttons_, so a new button needs its enum value, its entry here, its tab order and a
    // larger array together.
    const ButtonSpec specs[] = {
        { 0, 75, "Вставить", descriptor_.insertHint },
        { 80, 75, "Вставить все", descriptor_.insertAllHint },
        { 170, 75, "Удалить", "Удалить выделенную строку" },
        { 250, 75, "Очистить", "Очистить таблицу" },
        { descriptor_.refreshLeft, 95, "Обновить", "Перечитать файл" },
        { 685, 95, "Сохранить", "Сохранить изменения" },
    };
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(specs[i].caption), this);
        button->setGeometry(specs[i].left, descriptor_.buttonTop, specs[i].width, 25);
        button->setToolTip(QString::fromUtf8(specs[i].hint));
        buttons_[i] = button;
    }
    // Rereading the file has no action yet.
    buttons_[Refresh]->setEnabled(false);
    connect(buttons_[Insert], &QPushButton::clicked, this, &ItemPage::insertRow);
    connect(buttons_[InsertAll], &QPushButton::clicked, this, &ItemPage::insertAllRows);
    // The table is asked for at the click, not at connection time, when it may not exist; a click
    // that comes early makes it.
    connect(buttons_[Delete], &QPushButton::clicked, this, [this] { table()->deleteSelectedRow(); });
    connect(buttons_[Clear], &QPushButton::clicked, this, [this] { table()->deleteAllRows(); });
    connect(buttons_[Save], &QPushButton::clicked, channelMap_, &ChannelMap::save);
}

void ItemPage::applyTabOrder()
{
    std::vector<std::pair<int, QWidget*>> stops { { descriptor_.listTabOrder, list_ },
        { descriptor_.description.tabOrder, description_->field() } };
    if (table_)
        stops.emplace_back(descriptor_.tableTabOrder, table_);
    for (size_t i = 0; i < buttons_.size(); ++i)
        stops.emplace_back(descriptor_.buttonTabOrders[i], buttons_[i]);
    for (const auto& stop : panel_->tabStops())
        stops.push_back(stop);
    // Stops with equal numbers keep the order they were added in: list, description, table,
    // buttons, panel fields. Gaps do no harm, as each stop is linked to the next in the sorted
    // list: 1, 2, 5 gives the links 1–2 and 2–5.
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1].second, stops[i].second);
}

void ItemPage::showPage()
{
    raise();
    show();
    // The first item the list shows: item 0 unless a filter hides it.
    selectByIndex(TData(filter_->firstShownRow()));
    list_->setFocus();
}

void ItemPage::load()
{
    if (category_ == Category::Artefact)
        iconBox_->loadTexture();
    loadTable();
    bool oneLineEach = true;
    for (const std::string& name : names_.list()) {
        // The constructor appends the item to the list, so row i is name i; the same number goes
        // out in readItem and indexes the descriptions. A second load() would append every name
        // again.
        auto* item = new QListWidgetItem(toQString(name), list_);
        item->setToolTip(item->text());
        oneLineEach = oneLineEach && name.find_first_of("\r\n") == std::string::npos;
    }
    // Names of one line each make rows of one height, the first row's: the
    // list then lays its rows out without measuring every name.
    list_->setUniformItemSizes(oneLineEach);
    descriptionsAhead_->restart();
}

void ItemPage::setImmunitySectionSource(std::function<std::string()> source)
{
    const auto& immunityEdits = recordReaderLayout(category_).immunityEdits;
    if (!immunityEdits || !source) {
        channelMap_->whyUnwritable = nullptr;
        return;
    }
    // The key named in the message is the last of the category's main keys, so for a category with
    // immunityEdits that list must end with the immunity section's key.
    const QString sectionKey = QString::fromStdString(keyList(recordReaderLayout(category_).mainKeys).back().key);
    // An empty answer means that nothing prevents the write: the edit lies outside the immunity
    // range, or the item has a section. The source is asked at each call, so the answer follows
    // the item shown at that moment.
    channelMap_->whyUnwritable = [range = *immunityEdits, source = std::move(source), sectionKey](int editIndex) {
        if (!range.contains(editIndex) || !source().empty())
            return QString();
        return QStringLiteral("У предмета не указана секция иммунитетов (%1): значение не сохранено")
            .arg(sectionKey);
    };
}

void ItemPage::receiveRecordValue(const TData& chain)
{
    if (descriptor_.panelInputOfChannel)
        routeByChannel(chain);
    else
        panel_->showValue(chain);
}

void ItemPage::routeByChannel(const TData& chain)
{
    constexpr int gridColumnChannel = 4; // inv_grid_x
    constexpr int gridRowChannel = 5; // inv_grid_y
    // The chain's head is the channel and the rest is the value: (4, 7) sets grid column 7 and
    // goes no further. Other channels are translated to a panel input, and a negative input drops
    // the value.
    const int channel = chain.toInteger();
    const TData value = chain.rest();
    if (channel == gridColumnChannel)
        iconBox_->setGridColumn(value);
    else if (channel == gridRowChannel)
        iconBox_->setGridRow(value);
    else if (const int input = descriptor_.panelInputOfChannel(channel); input >= 0)
        panel_->showOnInput(input, value);
}

void ItemPage::openAllKeys()
{
    const int selected = selectedRow();
    if (selected < 0)
        return;
    if (!allKeysWindow_) {
        allKeysWindow_ = new AllKeysWindow(keyReader_, this);
        // What the window wrote shows on the page at once.
        connect(allKeysWindow_, &AllKeysWindow::saved, this, &ItemPage::rereadSelectedItem);
    }
    // onSelection() updates the window only while it is visible, so a window closed and opened
    // again has to be given the current item here.
    allKeysWindow_->showItem(selected, list_->item(selected)->text());
    allKeysWindow_->show();
    allKeysWindow_->raise();
}

bool ItemPage::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the double-click from the text field, which would otherwise select a
    // word.
    if (event->type() == QEvent::MouseButtonDblClick && watched == description_->field()->viewport()) {
        openAllKeys();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Selects a row and always reads it, even if it is current already and the list would send no
// signal. An index out of range, such as −1, clears the selection and reads nothing, so the panel
// keeps its values.
void ItemPage::selectByIndex(const TData& index)
{
    const int i = index.toInteger();
    {
        // With the signals blocked, currentRowChanged cannot run onSelection() as well, and the
        // item is read once, by the call below.
        const QSignalBlocker quiet(list_);
        if (i < 0 || i >= list_->count()) {
            list_->setCurrentRow(-1);
            list_->clearSelection();
            return;
        }
        list_->setCurrentRow(i);
    }
    onSelection(i);
}

void ItemPage::onSelection(int index)
{
    // The answers must arrive before this emit returns: the icon below depends on the grid values
    // they set, and insertAllRows() reads the panel straight after selecting.
    emit readItem(TData(static_cast<std::int32_t>(index)));
    const StringList& descriptions = descriptions_.list();
    // The descriptions can be fewer than the names; an item beyond their end leaves the previous
    // description standing.
    if (okFlag_ && index < static_cast<int>(descriptions.size()))
        description_->setText(TData(descriptions[index]));
    if (category_ == Category::Artefact)
        iconBox_->showArtefactIcon();
    else
        iconBox_->showIcon();
    // An open window follows the selection.
    if (allKeysWindow_ && allKeysWindow_->isVisible() && okFlag_)
        allKeysWindow_->showItem(index, list_->item(index)->text());
}

int ItemPage::selectedRow() const
{
    // Ctrl+click can take the selection away from the current row.
    const QListWidgetItem* current = list_->currentItem();
    return current && current->isSelected() ? list_->currentRow() : -1;
}

void ItemPage::insertRow()
{
    const int selected = selectedRow();
    // Parameter 1 is the item's name and current value k is parameter k + 2. Without a selected
    // item the name is empty, but the row is still added.
    std::vector<std::string> parameters { selected >= 0 ? gameText(list_->item(selected)->text())
                                                        : std::string() };
    std::vector<QString> inheritedFrom { QString() };
    for (int k = 0; k < panel_->currentCount(); ++k) {
        parameters.push_back(gameText(panel_->currentValue(k)));
        inheritedFrom.push_back(panel_->inheritedFrom(k));
    }
    const char* format = categoryInfo(category_).rowFormat;
    QStringList cells;
    for (const std::string& cell : formatRowCells(format, parameters))
        cells << toQString(cell);
    // A cell is inherited when a value it shows is.
    QStringList cellsInheritedFrom;
    // The numbers count from 1, so number 2 is the panel's first value. A cell showing parameters
    // 2 and 3, inherited from "a" and "b", gets "a" and "b" on two lines. Each cell adds an entry,
    // empty or not, to stay level with the cell texts.
    for (const std::vector<int>& numbers : rowCellParameters(format)) {
        QStringList from;
        for (int number : numbers)
            if (number >= 1 && number <= static_cast<int>(inheritedFrom.size())
                && !inheritedFrom[number - 1].isEmpty())
                from << inheritedFrom[number - 1];
        cellsInheritedFrom << from.join(QLatin1Char('\n'));
    }
    table()->appendRow(cells, cellsInheritedFrom);
}

void ItemPage::insertAllRows()
{
    const int remembered = selectedRow();
    // One operation: every item is read from the same version of each file.
    const ReadBatch batch;
    // Nothing is painted before the last item has been read again.
    const ParamPanel::LabelSizesHeld labelSizesHeld(*panel_);
    // The holds and the batch last until the function returns, so the final selection of the
    // remembered item falls within them too.
    const IconBox::CutsHeld cutsHeld(*iconBox_);
    // While this is false onSelection() leaves the description and an open all-keys window alone.
    // It must be true again before the last selectByIndex(), which brings both back in step.
    okFlag_ = false;
    // With a filter, "all" are the items the list shows.
    for (int i : filter_->shownRows()) {
        selectByIndex(TData(i));
        insertRow();
    }
    okFlag_ = true;
    // If no item was selected at the start this passes −1, which clears the selection the loop
    // left behind.
    selectByIndex(TData(remembered));
}

void ItemPage::keepSelectionShown()
{
    // An item the filter hides cannot stay selected unseen: the first item
    // shown takes its place (and is read), as a click on it would.
    const int selected = selectedRow();
    if (selected >= 0 && !list_->isRowHidden(selected))
        return;
    // When the filter hides every row there is nothing to move to, and the selection stays as it
    // was.
    if (const int first = filter_->firstShownRow(); first >= 0)
        selectByIndex(TData(first));
}

void ItemPage::rereadSelectedItem()
{
    // Goes straight to onSelection(), since the row itself does not change; with no item selected
    // nothing is read.
    if (const int selected = selectedRow(); selected >= 0)
        onSelection(selected);
}

} // namespace quillet
