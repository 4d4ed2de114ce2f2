/*
 * Draws a captioned chart of horizontal bars from numbers copied in the constructor. No geometry
 * is stored: layout() measures the texts in the current font and fits the plot into the current
 * size whenever it is asked, so painting and the rectangle methods agree after a resize. xOf maps
 * values to pixel columns for bars and ticks alike, barRect places a bar in its row, and the name
 * and value rectangles are derived from it. Painting order matters, as the bars have to cover the
 * grid.
 */
#include "items/widgets/BarChartView.h"

#include "items/widgets/QtText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quillet
{

namespace
{

constexpr int kMargin = 10;
constexpr int kGap = 6; // between a name or a value and its bar
constexpr int kTickLength = 4;
constexpr double kBarShare = 0.7; // of a row's height; the rest parts the bars
constexpr int kWantedTicks = 5;

// A step of 1, 2 or 5 times a power of ten that parts the span into about
// kWantedTicks.
double roundStep(double span)
{
    // For a span of 130, raw is 26, power 10 and scaled 2.6, which is rounded up to 5: the step is
    // 50. The span must be above zero, since log10 has no finite result for 0.
    const double raw = span / kWantedTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / power;
    return (scaled <= 1 ? 1 : scaled <= 2 ? 2 : scaled <= 5 ? 5 : 10) * power;
}

QFont titleFont(QFont font)
{
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    return font;
}

} // namespace

BarChartView::BarChartView(const QString& caption, const ColumnChart& chart, QWidget* parent)
    : QWidget(parent)
    , caption_(caption)
{
    // The bars keep the order of chart.bars. QString::number shows six significant digits by
    // default, while the bar's length uses the full number.
    for (const ChartBar& bar : chart.bars)
        bars_.push_back({ toQString(bar.label), QString::number(bar.value), bar.value });
    // Makes Qt fill the widget with the palette's Window colour before paintEvent, which paints no
    // background of its own.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

QColor BarChartView::barColour()
{
    return QColor(32, 159, 223);
}

BarChartView::Layout BarChartView::layout() const
{
    const QFontMetrics metrics(font());
    int nameWidth = 0;
    int valueWidth = 0;
    double low = 0; // zero always shows
    double high = 0;
    for (const Bar& bar : bars_) {
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(bar.name));
        valueWidth = std::max(valueWidth, metrics.horizontalAdvance(bar.value));
        low = std::min(low, bar.number);
        high = std::max(high, bar.number);
    }
    // low is at most 0 and high at least 0, so they meet only when there are no bars or all values
    // are 0. The range then becomes 0 to 1, which keeps roundStep away from a zero span.
    if (high - low <= 0)
        high = low + 1;
    const double step = roundStep(high - low);
    const bool negative = low < 0;

    Layout layout;
    // Both ends move outwards to multiples of the step, which makes zero fall on a tick. Values
    // from -30 to 130 have a span of 160 and a step of 50, so the axis runs from -50 to 150.
    layout.low = std::floor(low / step) * step;
    layout.high = std::ceil(high / step) * step;
    layout.step = step;
    const int top = kMargin + QFontMetrics(titleFont(font())).height() + kMargin;
    // Leaves room below the plot for the tick marks and one line of tick numbers.
    const int bottom = height() - kMargin - metrics.height() - kTickLength;
    // Room for the value labels beyond the longest bars on either side.
    const int left = kMargin + nameWidth + kGap + (negative ? valueWidth + kGap : 0);
    const int right = width() - kMargin - valueWidth - kGap;
    // With negative values the plot starts further right than this, and the space between holds
    // their labels.
    layout.namesRight = kMargin + nameWidth;
    // In a window too small for the texts the plot keeps a width and height of two pixels instead
    // of turning inside out.
    layout.plot = QRect(QPoint(left, top), QPoint(std::max(left + 1, right), std::max(top + 1, bottom)));
    return layout;
}

int BarChartView::xOf(const Layout& layout, double value) const
{
    // The divisor is at least one step, as layout() never returns an empty range. On an axis from
    // -50 to 150 the value 50 has a share of 0.5 and lands in the middle.
    const double share = (value - layout.low) / (layout.high - layout.low);
    return layout.plot.left() + static_cast<int>(std::lround(share * layout.plot.width()));
}

QRect BarChartView::barRect(int index) const
{
    const Layout at = layout();
    // The row height stays fractional, so rounding does not add up from bar to bar. With a plot
    // 200 high and 4 bars, a row is 50 and a bar 35 thick, and bar 1 starts 57 pixels below the
    // plot's top.
    const double row = static_cast<double>(at.plot.height()) / std::max<int>(1, barCount());
    const int thickness = std::max(1, static_cast<int>(row * kBarShare));
    const int top = at.plot.top() + static_cast<int>(row * index + (row - thickness) / 2);
    const int zero = xOf(at, 0);
    const int end = xOf(at, bars_[static_cast<std::size_t>(index)].number);
    // The smaller x goes first, so a negative bar reaches left from zero. Both corners belong to a
    // QRect, hence the - 1; a bar of value 0 is still one pixel wide.
    return QRect(QPoint(std::min(zero, end), top), QPoint(std::max(zero, end), top + thickness - 1));
}

// A bar's texts are a line high, centred on the bar however thin it is.
int BarChartView::textHeight() const
{
    return QFontMetrics(font()).height();
}

int BarChartView::textTop(const QRect& bar) const
{
    return bar.center().y() - textHeight() / 2;
}

QRect BarChartView::nameRect(int index) const
{
    const Layout at = layout();
    const QRect bar = barRect(index);
    const int width = QFontMetrics(font()).horizontalAdvance(bars_[static_cast<std::size_t>(index)].name);
    // Each name ends at namesRight, so the longest one starts exactly at the margin.
    return QRect(at.namesRight - width, textTop(bar), width, textHeight());
}

QRect BarChartView::valueRect(int index) const
{
    const Bar& bar = bars_[static_cast<std::size_t>(index)];
    const QRect shape = barRect(index);
    const int width = QFontMetrics(font()).horizontalAdvance(bar.value);
    // The label stands beyond the bar's far end, on the left for negative numbers; zero counts as
    // positive.
    const int left = bar.number < 0 ? shape.left() - kGap - width : shape.right() + kGap;
    return QRect(left, textTop(shape), width, textHeight());
}

std::vector<double> BarChartView::ticks() const
{
    const Layout at = layout();
    std::vector<double> values;
    // The quotient is whole except for floating-point error; rounding it keeps the last tick,
    // which cutting it off could lose.
    const int count = static_cast<int>(std::lround((at.high - at.low) / at.step));
    for (int i = 0; i <= count; ++i)
        values.push_back(at.low + i * at.step);
    return values;
}

void BarChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Layout at = layout();
    const QFontMetrics metrics(font());

    painter.setFont(titleFont(font()));
    painter.drawText(
        QRect(0, kMargin, width(), at.plot.top() - kMargin), Qt::AlignHCenter | Qt::AlignTop, caption_);
    // Back to the widget's own font, in which the tick, name and value texts were measured.
    painter.setFont(font());

    // The grid and the value axis under the bars.
    for (const double tick : ticks()) {
        const int x = xOf(at, tick);
        painter.setPen(QColor(tick == 0 ? 128 : 224, tick == 0 ? 128 : 224, tick == 0 ? 128 : 224));
        // Each grid line runs on below the plot and so forms its own tick mark.
        painter.drawLine(x, at.plot.top(), x, at.plot.bottom() + kTickLength);
        const QString text = QString::number(tick);
        const int textWidth = metrics.horizontalAdvance(text);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x - textWidth / 2, at.plot.bottom() + kTickLength, textWidth, metrics.height()),
            Qt::AlignCenter, text);
    }
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(at.plot.bottomLeft(), at.plot.bottomRight());

    // Drawn last, so the bars cover the grid lines they cross.
    for (int i = 0; i < barCount(); ++i) {
        painter.fillRect(barRect(i), barColour());
        painter.setPen(Qt::black);
        painter.drawText(nameRect(i), Qt::AlignRight | Qt::AlignVCenter, bars_[static_cast<std::size_t>(i)].name);
        painter.drawText(valueRect(i), Qt::AlignLeft | Qt::AlignVCenter, bars_[static_cast<std::size_t>(i)].value);
    }
}

} // namespace quillet
