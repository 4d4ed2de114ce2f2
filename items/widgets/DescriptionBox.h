#pragma once
// The "Описание" group box of an item page: the selected item's description.

#include "core/TData.h"

#include <QGroupBox>

class QPlainTextEdit;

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

    QPlainTextEdit* field() const { return field_; }
    int tabOrder() const { return tabOrder_; }

private:
    QPlainTextEdit* field_;
    int tabOrder_;
    bool bringToFront_;
};

} // namespace quillet
