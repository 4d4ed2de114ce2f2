#pragma once
// A window with the bar chart of one summary-table column: a horizontal bar
// per item whose cell is a number, largest at the top, labelled with the
// item's name and value; the rows without a number are listed below it.

#include "items/ColumnChart.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace quillet
{

class BarChartView;

class ColumnChartWindow : public QWidget
{
    Q_OBJECT
public:
    // The caption is the column's header; the chart's texts are the game's.
    ColumnChartWindow(const QString& caption, const ColumnChart& chart, QWidget* owner);

    // The whole window as a picture; false when the file cannot be written.
    bool savePng(const QString& path);

    BarChartView* chartView() const { return view_; }
    QLabel* noteLabel() const { return note_; }
    QLabel* skippedLabel() const { return skipped_; }
    QPushButton* saveButton() const { return saveButton_; }

    // Asks where to save the picture; empty when the user cancels. Tests
    // answer it themselves.
    std::function<QString()> askPngPath;

private:
    void saveAsAsked();

    BarChartView* view_;
    QLabel* note_;
    QLabel* skipped_;
    QPushButton* saveButton_;
};

} // namespace quillet
