#include "items/widgets/DescriptionBox.h"

#include "items/widgets/QtText.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace quillet
{

namespace
{

// Keeps the shaped glyphs of every block it lays out. Qt frees them once a
// block is laid out, and a new text puts the cursor at its start, whose place
// Qt then finds by shaping the whole paragraph again: with the glyphs kept a
// description is shaped once.
class GlyphKeepingLayout : public QPlainTextDocumentLayout
{
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        for (QTextBlock block = document()->findBlock(from);
             block.isValid() && block.position() <= from + charsAdded; block = block.next())
            block.layout()->setCacheEnabled(true);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
};

} // namespace

DescriptionBox::DescriptionBox(const DescriptionBoxPlace& place, QWidget* page)
    : QGroupBox(QStringLiteral("Описание"), page)
    , field_(new QPlainTextEdit(this))
    , tabOrder_(place.tabOrder)
    , bringToFront_(place.bringToFront)
{
    auto* document = new QTextDocument(field_);
    document->setDocumentLayout(new GlyphKeepingLayout(document));
    field_->setDocument(document);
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
    // Emptied first: a cursor that selects the whole new text would else lay
    // it out once more before the document does.
    field_->clear();
    field_->setPlainText(toQString(text.toText()));
    if (bringToFront_)
        raise();
}

} // namespace quillet
