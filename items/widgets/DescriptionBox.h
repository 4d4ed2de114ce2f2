#pragma once
// The "Описание" group box of an item page: the selected item's description.

#include "core/TData.h"

#include <QGroupBox>
#include <QString>

#include <vector>

class QPlainTextEdit;
class QTextDocument;

namespace quillet
{

struct DescriptionBoxPlace {
    QRect groupBox; // on the page
    QSize field; // the text field at (5, 15) inside the box
    int tabOrder;
    bool bringToFront; // raised over its neighbours each time it is filled
};

class DescriptionBox : public QGroupBox
{
    Q_OBJECT
public:
    DescriptionBox(const DescriptionBoxPlace& place, QWidget* page);

    // Input 0: replaces the shown text (Windows-1251 game text).
    void setText(const TData& text);

    // Lays a text out ahead, as the field will show it, and keeps it, so
    // that showing it later costs what showing a text again costs. One place
    // among the kept texts always stays for the next text shown: a text laid
    // out ahead never puts out one kept before.
    enum class Preparation { Kept, LaidOut, NoRoom };
    Preparation prepare(const TData& text);

    QPlainTextEdit* field() const { return field_; }
    int tabOrder() const { return tabOrder_; }

private:
    // A document of each text shown last with the width of the field it was
    // laid out for, the one shown last at the back.
    struct Kept {
        QString text;
        QTextDocument* document;
        int width;
    };
    QTextDocument* keptDocument(const QString& text);
    QTextDocument* newDocument(const QString& text);
    // A new document the layout owner took first, for the field's font and width.
    QTextDocument* ownerTakenDocument();
    void keep(const QString& text, QTextDocument* document);
    bool isKept(const QTextDocument* document) const;

    QPlainTextEdit* field_;
    // Never shown: it takes each new document before the field, and Qt then
    // keeps the document's layout for it and does not lay the text out again
    // each time the field takes the document back (as it does for the view
    // that took the document first). Made with the second text, after the
    // window's first paint.
    QPlainTextEdit* layoutOwner_ = nullptr;
    QTextDocument* ownerBlank_ = nullptr; // what the owner holds between documents
    std::vector<Kept> kept_;
    int tabOrder_;
    bool bringToFront_;
};

} // namespace quillet
