#pragma once
// The bar chart of one summary-table column, drawn by the program itself: a
// horizontal bar per number, largest at the top, each named whole on its left
// and labelled with its value beyond its end, over a value axis with round
// steps that always shows zero.

#include "items/ColumnChart.h"

#include <QWidget>

#include <vector>

namespace quillet
{

class BarChartView : public QWidget
{
public:
    BarChartView(const QString& caption, const ColumnChart& chart, QWidget* parent = nullptr);

    int barCount() const { return static_cast<int>(bars_.size()); }
    // Where the bar of the index-th largest value, its name and its value
    // label stand, in the widget's current size.
    QRect barRect(int index) const;
    QRect nameRect(int index) const;
    QRect valueRect(int index) const;
    // The value axis' ticks, lowest first.
    std::vector<double> ticks() const;

    static QColor barColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Bar {
        QString name;
        QString value;
        double number;
    };
    struct Layout {
        QRect plot; // the area the bars span
        int namesRight; // where the names end, right-aligned
        double low; // the values at the plot's left and right edges
        double high;
        double step;
    };
    Layout layout() const;
    int xOf(const Layout& layout, double value) const;
    int textHeight() const;
    int textTop(const QRect& bar) const;

    QString caption_;
    std::vector<Bar> bars_;
};

} // namespace quillet
