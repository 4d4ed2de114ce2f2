/*
 * Draws the frame, header sections and blank ground of a table without rows through the widget's
 * own style calls. The caller asks standsFor() first, since neither the constructor nor the
 * painting checks those conditions again. The constructor keeps captions and widths and starts a
 * thread that measures the captions; headerHeight() joins it before reading the result, and
 * paintEvent() builds its layout on that height. From handOver() on, event() offers what arrives
 * to the table before handling it here.
 */
#include "items/widgets/SummaryTableFace.h"

#include "items/widgets/PassedPointerEvents.h"
#include "items/widgets/QtText.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionHeaderV2>

#include <algorithm>
#include <numeric>

namespace quillet
{

namespace
{

// The header measures this many sections from each end for its height.
constexpr std::size_t kMeasuredSections = 100;

bool paintedByFusion(const QWidget& widget)
{
    return widget.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// What QHeaderView gives each of its horizontal sections before the
// section's own part.
QStyleOptionHeaderV2 headerOption(const QWidget& face)
{
    QStyleOptionHeaderV2 option;
    option.initFrom(&face);
    // Assigned, not added: this drops the focus and mouse-over flags that initFrom() may have set,
    // so the enabled flag has to be put back below and the active one in paintEvent().
    option.state = QStyle::State_Raised | QStyle::State_Horizontal;
    if (face.isEnabled())
        option.state |= QStyle::State_Enabled;
    option.orientation = Qt::Horizontal;
    option.textElideMode = Qt::ElideRight;
    return option;
}

QFont boldOf(QFont font)
{
    font.setBold(true);
    return font;
}

// The height of the tallest text as the style measures a header section's.
int tallestText(const QFont& font, const std::vector<QString>& texts)
{
    // Works on its arguments alone, so both the worker and the GUI thread can call it. With flags
    // of 0 a line break in a caption counts, and a caption of two lines measures taller.
    const QFontMetrics metrics(font);
    int height = 0;
    for (const QString& text : texts)
        height = std::max(height, metrics.size(0, text).height());
    return height;
}

} // namespace

SummaryTableFace::SummaryTableFace(
    std::vector<ColumnDefinition> columns, const QRect& geometry, const QFont& font, QWidget* page)
    : QWidget(page)
{
    setGeometry(geometry);
    setFont(font);
    for (const ColumnDefinition& column : columns) {
        captions_.push_back(toQString(column.caption));
        // A negative width becomes 0 here and in standsFor() alike, so the sum checked there is
        // the width painted later.
        widths_.push_back(std::max(column.width, 0));
    }
    // The font as the widget resolved it after setFont(); headerHeight() compares with it to learn
    // whether the worker's result still holds.
    measuredFont_ = this->font();
    // Fonts measure text in any thread; each thread loads its own faces.
    measure_ = std::jthread([this, bold = boldOf(measuredFont_), captions = captions_] {
        // The lambda owns copies of the font and the captions, so tallestCaption_ is the one
        // member the thread touches, and the join in headerHeight() replaces a lock.
        tallestCaption_ = tallestText(bold, captions);
    });
}

bool SummaryTableFace::standsFor(const std::vector<ColumnDefinition>& columns, const QWidget& page, int width)
{
    // The face measures every caption; up to this many columns the real header does so too, and
    // both reach the same height. Sections are painted from the left, hence the layout direction.
    if (columns.empty() || columns.size() > kMeasuredSections || !paintedByFusion(page)
        || page.layoutDirection() != Qt::LeftToRight)
        return false;
    // Columns wider than the table would bring a scroll bar.
    QStyleOptionFrame frame;
    frame.initFrom(&page);
    // Only the width of the contents is read below, so the height is arbitrary. The other frame
    // settings must match those in paintEvent().
    frame.rect = QRect(0, 0, width, 100);
    frame.frameShape = QFrame::StyledPanel;
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    const int inside = page.style()->subElementRect(QStyle::SE_ShapedFrameContents, &frame, nullptr).width();
    const int total = std::accumulate(columns.begin(), columns.end(), 0,
        [](int sum, const ColumnDefinition& column) { return sum + std::max(column.width, 0); });
    // An exact fit passes: widths of 120, 80 and -5 add up to 200, which an inside of 200 still
    // holds.
    return total <= inside;
}

void SummaryTableFace::handOver(QWidget* table)
{
    // Set before hiding, so that events arriving from hide() on already find the table. The
    // QPointer turns null if the table is deleted, and event() then handles everything itself
    // again.
    table_ = table;
    hide();
}

int SummaryTableFace::headerHeight()
{
    // As the header sizes itself: each caption measured in bold, the tallest,
    // between the section's margins above and below (no icon, no sort mark).
    if (measure_.joinable())
        measure_.join();
    // After a font change the worker's number is stale, and the captions are measured anew on each
    // call.
    const int text = font() == measuredFont_ ? tallestCaption_ : tallestText(boldOf(font()), captions_);
    const QStyleOptionHeaderV2 option = headerOption(*this);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    // For example, a margin of 4 and a text height of 16 give 24.
    return margin + text + margin;
}

void SummaryTableFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyle* style = this->style();

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = style->subElementRect(QStyle::SE_ShapedFrameContents, &frame, this);
    style->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);

    // The header on top, the empty rows' ground below it.
    const int height = headerHeight();
    const QRect header(contents.left(), contents.top(), contents.width(), height);
    painter.fillRect(
        contents.left(), header.bottom() + 1, contents.width(), contents.height() - height, palette().base());
    painter.fillRect(header, palette().button());

    // Clipped before the origin moves, as the rectangle is in widget coordinates; from here on
    // sections count from 0 at the header's left edge.
    painter.setClipRect(header);
    painter.translate(header.topLeft());
    painter.setPen(QPen(palette().buttonText(), 1));
    const bool active = window()->isActiveWindow();
    int left = 0;
    QRect last;
    const int count = static_cast<int>(captions_.size());
    for (int i = 0; i < count; ++i) {
        const QRect section(left, 0, widths_[i], height);
        left += widths_[i];
        // Kept even for a section that is skipped: one of width 0 at left 50 has its right edge at
        // 49, so the stretch after it still starts at 50.
        last = section;
        if (!section.isValid())
            continue;
        QStyleOptionHeaderV2 option = headerOption(*this);
        if (active)
            option.state |= QStyle::State_Active;
        option.section = i;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.iconAlignment = Qt::AlignVCenter;
        option.text = captions_[i];
        option.position = count == 1 ? QStyleOptionHeader::OnlyOneSection
            : i == 0                 ? QStyleOptionHeader::Beginning
            : i == count - 1         ? QStyleOptionHeader::End
                                     : QStyleOptionHeader::Middle;
        option.selectedPosition = QStyleOptionHeader::NotAdjacent;
        option.rect = section;
        // Keeps pen, brush or clip changes made by the style out of the next section.
        painter.save();
        style->drawControl(QStyle::CE_Header, &option, &painter, this);
        painter.restore();
    }
    // The header's stretch beyond its last section.
    if (last.right() < header.width() - 1) {
        QStyleOption empty;
        empty.initFrom(this);
        empty.state |= QStyle::State_Horizontal;
        // With a header 300 wide and sections ending at 199, this starts at 200 and is 100 wide.
        // Without columns the right edge is -1, and the stretch fills the whole header.
        empty.rect = QRect(last.right() + 1, 0, header.width() - 1 - last.right(), height);
        style->drawControl(QStyle::CE_HeaderEmptyArea, &empty, &painter, this);
    }
}

bool SummaryTableFace::event(QEvent* event)
{
    if (!table_)
        return QWidget::event(event);
    // childAt() gives null where no child lies; the table itself is the target there.
    const auto partAt = [this](const QPoint& position) {
        QWidget* part = table_->childAt(position);
        return part ? part : table_.data();
    };
    return passPointerEvent(event, table_.data(), partAt) || QWidget::event(event);
}

} // namespace quillet
