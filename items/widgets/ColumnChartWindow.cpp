#include "items/widgets/ColumnChartWindow.h"

#include "core/Paths.h"
#include "items/widgets/QtText.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace quillet
{

namespace
{

constexpr int kWidth = 720;
constexpr int kPixelsPerBar = 22;
constexpr int kChartFrame = 90; // title, value axis and margins
constexpr int kMaximumChartHeight = 760;

QChart* barChart(const QString& caption, const ColumnChart& data)
{
    auto* chart = new QChart;
    chart->setTitle(caption);
    chart->legend()->hide();
    auto* set = new QBarSet(caption);
    QStringList names;
    // A horizontal bar chart draws its first category at the bottom: the
    // largest value goes last so that it stands at the top.
    for (auto bar = data.bars.rbegin(); bar != data.bars.rend(); ++bar) {
        *set << bar->value;
        names << toQString(bar->label);
    }
    // The theme draws bar labels in white, for labels inside the bars.
    set->setLabelColor(Qt::black);
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    chart->addSeries(series);

    auto* nameAxis = new QBarCategoryAxis;
    nameAxis->append(names);
    // Names are what the chart is read by: whole, never cut to "...".
    nameAxis->setTruncateLabels(false);
    chart->addAxis(nameAxis, Qt::AlignLeft);
    series->attachAxis(nameAxis);

    auto* valueAxis = new QValueAxis;
    const auto [low, high] = std::minmax_element(data.bars.begin(), data.bars.end(),
        [](const ChartBar& a, const ChartBar& b) { return a.value < b.value; });
    // Room beyond the longest bar for its label; zero always shows.
    const double top = data.bars.empty() ? 1 : std::max(0.0, high->value);
    const double bottom = data.bars.empty() ? 0 : std::min(0.0, low->value);
    const double span = top - bottom > 0 ? top - bottom : 1;
    valueAxis->setRange(bottom - (bottom < 0 ? span * 0.15 : 0), top + span * 0.15);
    valueAxis->applyNiceNumbers();
    chart->addAxis(valueAxis, Qt::AlignBottom);
    series->attachAxis(valueAxis);
    return chart;
}

QString severalNote(const ColumnChart& data)
{
    QStringList names;
    for (const ChartBar& bar : data.bars)
        if (bar.firstOfSeveral)
            names << toQString(bar.label);
    if (names.isEmpty())
        return {};
    return QStringLiteral("В ячейках с несколькими числами показано первое: %1.")
        .arg(names.join(QStringLiteral(", ")));
}

QString skippedText(const ColumnChart& data)
{
    if (data.skipped.empty())
        return {};
    QStringList lines;
    for (const SkippedCell& cell : data.skipped)
        lines << QStringLiteral("%1: «%2»").arg(toQString(cell.name), toQString(cell.cell));
    return QStringLiteral("Не числа, на диаграмме нет:\n") + lines.join(QLatin1Char('\n'));
}

} // namespace

ColumnChartWindow::ColumnChartWindow(const QString& caption, const ColumnChart& chart, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , view_(new QChartView(barChart(caption, chart), this))
    , note_(new QLabel(severalNote(chart), this))
    , skipped_(new QLabel(skippedText(chart), this))
    , saveButton_(new QPushButton(QStringLiteral("Сохранить PNG…"), this))
{
    setWindowTitle(QStringLiteral("Диаграмма по столбцу «%1»").arg(caption));
    setAttribute(Qt::WA_DeleteOnClose);
    view_->setRenderHint(QPainter::Antialiasing);
    const int barCount = static_cast<int>(chart.bars.size());
    view_->setMinimumHeight(std::min(kMaximumChartHeight, kChartFrame + kPixelsPerBar * std::max(barCount, 3)));
    note_->setWordWrap(true);
    note_->setVisible(!note_->text().isEmpty());
    skipped_->setWordWrap(true);
    skipped_->setVisible(!skipped_->text().isEmpty());
    saveButton_->setToolTip(QStringLiteral("Сохранить окно с диаграммой как картинку PNG"));

    askPngPath = [this] {
        return QFileDialog::getSaveFileName(
            this, QStringLiteral("Сохранить диаграмму"), QString(), QStringLiteral("PNG (*.png)"));
    };
    connect(saveButton_, &QPushButton::clicked, this, &ColumnChartWindow::saveAsAsked);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(note_);
    layout->addWidget(skipped_);
    layout->addLayout(buttons);
    resize(kWidth, sizeHint().height());
}

bool ColumnChartWindow::savePng(const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!grab().save(&buffer, "PNG"))
        return false;
    return static_cast<bool>(
        writeFileAtomic(path.toStdString(), std::string_view(bytes.constData(), bytes.size())));
}

void ColumnChartWindow::saveAsAsked()
{
    const QString path = askPngPath ? askPngPath() : QString();
    if (!path.isEmpty() && !savePng(path))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Не удалось записать файл %1.").arg(path));
}

} // namespace quillet
