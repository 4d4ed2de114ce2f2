/*
 * Turns cells into pixels: 2 cells on input 1 emit (1, 100.0).
 */
#include "items/widgets/GridScale.h"

namespace quillet
{

void GridScale::setCount(int input, const TData& cells)
{
    constexpr double pixelsPerCell = 50.0;
    emit scaled(TData::chain(TData(static_cast<std::int32_t>(input)), TData(cells.toReal() * pixelsPerCell)));
}

} // namespace quillet
