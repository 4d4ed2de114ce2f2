/*
 * Paints a plain row in two steps, the style's ground without text and then a kept text layout
 * over it, and hands other rows to the base class. paint() checks the style and the row first,
 * then asks laidOut() for the layout, and goes on only if that is a single line that fits its box.
 * Kept layouts outlive the paint and are checked before reuse.
 */
#include "items/widgets/ItemNameDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace quillet
{

namespace
{

// Names kept at most: a page lists a few hundred items, a scaled game more.
constexpr qsizetype kMostNames = 1024;

bool fusion(const QStyle& style)
{
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// A row of text only, drawn in the whole row as the Fusion style draws it.
bool textOnly(const QStyleOptionViewItem& option)
{
    const auto features = option.features;
    return (features & QStyleOptionViewItem::HasDisplay) && !(features & QStyleOptionViewItem::HasCheckIndicator)
        && !(features & QStyleOptionViewItem::HasDecoration) && !(features & QStyleOptionViewItem::WrapText)
        && !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) && option.showDecorationSelected
        && option.decorationPosition != QStyleOptionViewItem::Bottom && !option.text.isEmpty();
}

// A disabled row keeps the Disabled colours whether or not its window is active; only an enabled
// row changes to Inactive.
QColor textColour(const QStyleOptionViewItem& option)
{
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

} // namespace

ItemNameDelegate::~ItemNameDelegate() = default;

const QTextLayout& ItemNameDelegate::laidOut(const QStyleOptionViewItem& option, const QRect& textBox) const
{
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    // The text alone is the key, so a name has one layout: another font, width, alignment or
    // direction fails the match, and the insert below replaces the entry.
    if (const auto found = kept_.constFind(option.text); found != kept_.cend()) {
        const KeptName& kept = **found;
        if (kept.font == option.font && kept.width == textBox.width()
            && kept.option.alignment() == textOption.alignment()
            && kept.option.textDirection() == textOption.textDirection())
            return *kept.layout;
    }
    // Dropping the whole map before the insert bounds it at 1024 names. References returned
    // earlier may die here, so a caller must be done with its layout before the next call.
    if (kept_.size() >= kMostNames)
        kept_.clear();
    auto kept = std::make_shared<KeptName>();
    kept->font = option.font;
    kept->width = textBox.width();
    kept->option = textOption;
    kept->layout = std::make_unique<QTextLayout>(option.text, option.font);
    QTextLayout& layout = *kept->layout;
    layout.setTextOption(textOption);
    // Without this QTextLayout discards most of its work at endLayout() and would shape the name
    // again for each draw.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textBox.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    kept_.insert(option.text, kept);
    return layout;
}

void ItemNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    if (!fusion(*style) || !textOnly(row))
        return QStyledItemDelegate::paint(painter, option, index);
    // The style keeps its text clear of the focus frame's margins.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
    const QRect textBox = row.rect.adjusted(margin, 0, -margin, 0);
    const QTextLayout& layout = laidOut(row, textBox);
    // A name cut short, or broken into lines, the style draws.
    if (layout.lineCount() != 1 || layout.lineAt(0).naturalTextWidth() > textBox.width())
        return QStyledItemDelegate::paint(painter, option, index);

    QStyleOptionViewItem ground = row;
    ground.text.clear();
    ground.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &ground, painter, row.widget);

    painter->save();
    // setClipRegion() replaces the clip in force, so the painter's own clip is intersected with
    // the row, not lost.
    painter->setClipRegion(painter->hasClipping() ? painter->clipRegion() & row.rect : QRegion(row.rect));
    painter->setPen(textColour(row));
    const QRect placed = QStyle::alignedRect(
        Qt::LayoutDirectionAuto, row.displayAlignment, layout.boundingRect().size().toSize(), textBox);
    // The line is as wide as the box and already carries the horizontal alignment, so only the top
    // comes from the aligned rectangle.
    layout.draw(painter, QPointF(textBox.x(), placed.top()));
    painter->restore();
}

} // namespace quillet
