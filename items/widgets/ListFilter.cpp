#include "items/widgets/ListFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace quillet
{

ListFilter::ListFilter(QListWidget* list, const QRect& fieldPlace, QWidget* page)
    : QObject(page)
    , list_(list)
    , field_(new QLineEdit(page))
{
    field_->setGeometry(fieldPlace);
    field_->setPlaceholderText(QStringLiteral("фильтр списка"));
    field_->setToolTip(QStringLiteral("Наберите часть названия, когда список в фокусе: останутся только "
                                      "совпадающие предметы. Esc очищает фильтр."));
    // The field is reached by typing in the list or by a click: the Tab key
    // keeps visiting the page's controls as it always did.
    field_->setFocusPolicy(Qt::ClickFocus);
    field_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, &ListFilter::apply);
    // A text dropped on the field without its taking the focus.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            makeClearButton();
    });
}

void ListFilter::makeClearButton()
{
    // The button shows only beside a text, and making it makes a tool button
    // and loads the style's icon: that waits until a text may come, the field
    // taking the focus or the list passing it typed text. Made before the
    // text, it fades in with it as it always did.
    if (!field_->isClearButtonEnabled())
        field_->setClearButtonEnabled(true);
}

QString ListFilter::text() const
{
    return field_->text();
}

void ListFilter::setText(const QString& text)
{
    makeClearButton();
    field_->setText(text);
}

int ListFilter::firstShownRow() const
{
    for (int row = 0; row < list_->count(); ++row)
        if (!list_->isRowHidden(row))
            return row;
    return -1;
}

QList<int> ListFilter::shownRows() const
{
    QList<int> rows;
    for (int row = 0; row < list_->count(); ++row)
        if (!list_->isRowHidden(row))
            rows << row;
    return rows;
}

void ListFilter::apply()
{
    const QString wanted = field_->text();
    for (int row = 0; row < list_->count(); ++row)
        list_->setRowHidden(row, !list_->item(row)->text().contains(wanted, Qt::CaseInsensitive));
    emit changed();
}

bool ListFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == field_)
        makeClearButton();
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && !field_->text().isEmpty()) {
        field_->clear();
        return true;
    }
    if (watched != list_)
        return false;
    if (key->key() == Qt::Key_Backspace && !field_->text().isEmpty()) {
        field_->backspace();
        return true;
    }
    // Printable text without Ctrl or Alt goes into the filter; everything
    // else (arrows, Enter, shortcuts) stays the list's.
    const QString typed = key->text();
    const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (command || typed.isEmpty() || !typed.at(0).isPrint())
        return false;
    // A blank alone starts no filter: it is the list's own key.
    if (field_->text().isEmpty() && typed.trimmed().isEmpty())
        return false;
    makeClearButton();
    field_->setText(field_->text() + typed);
    return true;
}

} // namespace quillet
