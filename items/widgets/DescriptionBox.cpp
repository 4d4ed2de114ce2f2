#include "items/widgets/DescriptionBox.h"

#include "items/widgets/QtText.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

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

// Descriptions kept laid out: those of a long item list, each a few tens of
// kilobytes with its shaped glyphs.
constexpr size_t kKeptTexts = 64;

} // namespace

DescriptionBox::DescriptionBox(const DescriptionBoxPlace& place, QWidget* page)
    : QGroupBox(QStringLiteral("Описание"), page)
    , field_(new QPlainTextEdit(this))
    , tabOrder_(place.tabOrder)
    , bringToFront_(place.bringToFront)
{
    auto* document = new QTextDocument(this);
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
    const QString shown = toQString(text.toText());
    QTextDocument* previous = field_->document();
    // From the top: the field keeps where it was scrolled to across documents.
    field_->verticalScrollBar()->setValue(0);
    if (QTextDocument* kept = keptDocument(shown)) {
        field_->setDocument(kept);
    } else {
        QTextDocument* document = newDocument(shown);
        // Emptied first: a cursor that selects the whole new text would else
        // lay it out once more before the document does.
        if (document == field_->document())
            field_->clear();
        else
            field_->setDocument(document);
        field_->setPlainText(shown); // laid out for the field as it goes in
    }
    if (previous != field_->document() && !isKept(previous))
        delete previous;
    // The cursor at the start, nothing selected, as a new text has it (a
    // document the field takes gets a new cursor there).
    if (field_->document() == previous)
        field_->setTextCursor(QTextCursor(field_->document()));
    if (bringToFront_)
        raise();
}

QTextDocument* DescriptionBox::keptDocument(const QString& text)
{
    const auto found
        = std::find_if(kept_.begin(), kept_.end(), [&text](const Kept& kept) { return kept.text == text; });
    if (found == kept_.end())
        return nullptr;
    const Kept kept = *found;
    kept_.erase(found);
    // Laid out for another width or font: made anew.
    if (kept.width != field_->viewport()->width()
        || kept.document->defaultFont() != field_->document()->defaultFont()) {
        if (kept.document != field_->document())
            delete kept.document;
        return nullptr;
    }
    kept_.push_back(kept);
    return kept.document;
}

QTextDocument* DescriptionBox::newDocument(const QString& text)
{
    // With none kept (the first text), the field's document takes it.
    QTextDocument* document = kept_.empty() ? field_->document() : ownerTakenDocument();
    if (document != field_->document())
        layoutOwner_->setDocument(ownerBlank_);
    keep(text, document);
    return document;
}

DescriptionBox::Preparation DescriptionBox::prepare(const TData& text)
{
    const QString shown = toQString(text.toText());
    if (std::any_of(kept_.begin(), kept_.end(), [&shown](const Kept& kept) { return kept.text == shown; }))
        return Preparation::Kept;
    if (kept_.size() + 1 >= kKeptTexts)
        return Preparation::NoRoom;
    QTextDocument* document = ownerTakenDocument();
    // Laid out for the owner's viewport, which has the field's size.
    layoutOwner_->setPlainText(shown);
    layoutOwner_->setDocument(ownerBlank_);
    keep(shown, document);
    return Preparation::LaidOut;
}

QTextDocument* DescriptionBox::ownerTakenDocument()
{
    auto* document = new QTextDocument(this);
    document->setDocumentLayout(new GlyphKeepingLayout(document));
    document->setDefaultFont(field_->document()->defaultFont());
    if (!layoutOwner_) {
        layoutOwner_ = new QPlainTextEdit(this);
        layoutOwner_->hide();
        // Never a stop of the Tab key, whenever it is made.
        layoutOwner_->setFocusPolicy(Qt::NoFocus);
        // Ours: the owner deletes a document of its own once it takes another.
        ownerBlank_ = new QTextDocument(this);
        ownerBlank_->setDocumentLayout(new QPlainTextDocumentLayout(ownerBlank_));
    }
    layoutOwner_->viewport()->resize(field_->viewport()->size());
    layoutOwner_->setDocument(document);
    return document;
}

void DescriptionBox::keep(const QString& text, QTextDocument* document)
{
    if (kept_.size() == kKeptTexts) {
        // The one kept longest that the field does not show.
        const auto oldest = std::find_if(
            kept_.begin(), kept_.end(), [this](const Kept& kept) { return kept.document != field_->document(); });
        delete oldest->document;
        kept_.erase(oldest);
    }
    kept_.push_back({ text, document, field_->viewport()->width() });
}

bool DescriptionBox::isKept(const QTextDocument* document) const
{
    return std::any_of(
        kept_.begin(), kept_.end(), [document](const Kept& kept) { return kept.document == document; });
}

} // namespace quillet
