#pragma once
// Draws an item list's rows as the Fusion style draws them, but lays each
// name out once and keeps it. For every row it paints, Qt's style lays the
// row's text out three times: to size it (a size the Fusion style then does
// not use), to see whether it must be cut short, and to draw it. This
// delegate has the style draw the row without its text (ground, selection),
// then draws the name from the layout it kept, where and in the colour the
// style would. A row it cannot draw so (a name cut short or of several
// lines, a check box, an icon, the focused or edited row, another style) is
// drawn by QStyledItemDelegate itself.

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <memory>

namespace quillet
{

class ItemNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~ItemNameDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct KeptName {
        QFont font;
        int width = 0;
        QTextOption option;
        std::unique_ptr<QTextLayout> layout;
    };

    // The row's text laid out in its box, as the style lays it out to draw it.
    const QTextLayout& laidOut(const QStyleOptionViewItem& option, const QRect& textBox) const;

    mutable QHash<QString, std::shared_ptr<KeptName>> kept_;
};

} // namespace quillet
