#include "items/widgets/DescriptionBox.h"

#include "items/widgets/QtText.h"

#include <QPlainTextEdit>

namespace quillet
{

DescriptionBox::DescriptionBox(const DescriptionBoxPlace& place, QWidget* page)
    : QGroupBox(QStringLiteral("Описание"), page)
    , field_(new QPlainTextEdit(this))
    , tabOrder_(place.tabOrder)
    , bringToFront_(place.bringToFront)
{
    setGeometry(place.groupBox);
    field_->setGeometry(QRect(QPoint(5, 15), place.field));
    field_->setReadOnly(true);
    field_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field_->setToolTip(QStringLiteral("Краткое описание"));
}

void DescriptionBox::setText(const TData& text)
{
    field_->clear();
    field_->setPlainText(toQString(text.toText()));
    if (bringToFront_)
        raise();
}

} // namespace quillet
