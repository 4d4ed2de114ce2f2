#pragma once
// Inventory grid cells to pixels for the icon box: one cell is 50 pixels.

#include "core/TData.h"

#include <QObject>

namespace quillet
{

class GridScale : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Inputs 0 … 3: width, height, column, row in cells (a number or numeric text).
    void setCount(int input, const TData& cells);

signals:
    // (input number, pixels as a Real), unrounded, one event per input.
    void scaled(const quillet::TData& part);
};

} // namespace quillet
