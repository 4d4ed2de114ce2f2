/*
 * Shows a column's bar chart in a window of its own, under it a note on cells with several numbers
 * and a list of the cells that are not numbers. The constructor takes all texts and sizes from the
 * chart once, so other data needs a new window. A press of the save button runs through
 * saveAsAsked, which gets a path from askPngPath and hands it to savePng.
 */
#include "items/widgets/ColumnChartWindow.h"

#include "core/Paths.h"
#include "items/widgets/BarChartView.h"
#include "items/widgets/QtText.h"

#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillet
{

namespace
{

constexpr int kWidth = 720;
constexpr int kPixelsPerBar = 22;
constexpr int kChartFrame = 70; // title, value axis and margins
constexpr int kMaximumChartHeight = 760;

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
    // Both texts go in by one arg call, so a name that itself holds "%2" is not taken for the
    // place of the cell's text.
    for (const SkippedCell& cell : data.skipped)
        lines << QStringLiteral("%1: «%2»").arg(toQString(cell.name), toQString(cell.cell));
    return QStringLiteral("Не числа, на диаграмме нет:\n") + lines.join(QLatin1Char('\n'));
}

} // namespace

ColumnChartWindow::ColumnChartWindow(const QString& caption, const ColumnChart& chart, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , view_(new BarChartView(caption, chart, this))
    , note_(new QLabel(severalNote(chart), this))
    , skipped_(new QLabel(skippedText(chart), this))
    , saveButton_(new QPushButton(QStringLiteral("Сохранить PNG…"), this))
{
    setWindowTitle(QStringLiteral("Диаграмма по столбцу «%1»").arg(caption));
    // Closing the window deletes it, so a pointer kept to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    const int barCount = static_cast<int>(chart.bars.size());
    // Room for three bars at least, and 760 pixels at most: no bars give 70 + 22 * 3 = 136, ten
    // give 290, and from 32 bars on (774) the cap holds.
    view_->setMinimumHeight(std::min(kMaximumChartHeight, kChartFrame + kPixelsPerBar * std::max(barCount, 3)));
    note_->setWordWrap(true);
    // A hidden label takes no room in the layout, so an empty note leaves no gap under the chart.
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
    // Comes after the layout is filled, since the height is the sum of what it holds.
    resize(kWidth, sizeHint().height());
}

bool ColumnChartWindow::savePng(const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first: when that fails, the file at the path has not been touched yet.
    if (!grab().save(&buffer, "PNG"))
        return false;
    return static_cast<bool>(
        writeFileAtomic(path.toStdString(), std::string_view(bytes.constData(), bytes.size())));
}

void ColumnChartWindow::saveAsAsked()
{
    const QString path = askPngPath ? askPngPath() : QString();
    // An empty path means the user cancelled, which ends without a message.
    if (!path.isEmpty() && !savePng(path))
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Не удалось записать файл %1.").arg(path));
}

} // namespace quillet
