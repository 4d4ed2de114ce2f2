#pragma once
// A stand-in for a page's summary table until the page makes it: a plain
// widget in the table's place that paints what the table shows while it has
// no row and needs no scroll bar, as Qt's QTableWidget paints it with the
// Fusion style: its frame, its empty ground and its column headers. Once the
// table is made, what still reaches the stand-in (the press that made the
// table, a tool-tip or context menu asked for meanwhile) goes on to the
// table's part at that spot.
//
// The header is as tall as its tallest caption measured in bold, and the bold
// face is a font the page loads for nothing else before its first paint: a
// worker measures the captions while the page is built.

#include "items/TableRow.h"

#include <QPointer>
#include <QWidget>

#include <thread>
#include <vector>

namespace quillet
{

class SummaryTableFace : public QWidget
{
public:
    // The font is the table's; the columns those of its table file.
    SummaryTableFace(
        std::vector<ColumnDefinition> columns, const QRect& geometry, const QFont& font, QWidget* page);

    // Whether an empty table of these columns looks as the face paints it:
    // with the Fusion style, and with the columns within its width.
    static bool standsFor(const std::vector<ColumnDefinition>& columns, const QWidget& page, int width);

    // The table made in its place: the face hides and passes events on.
    void handOver(QWidget* table);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int headerHeight();

    std::vector<QString> captions_;
    std::vector<int> widths_;
    QPointer<QWidget> table_;
    QFont measuredFont_;
    int tallestCaption_ = 0; // written by the worker, read once it is joined
    std::jthread measure_; // started last, joined at the latest when this ends
};

} // namespace quillet
