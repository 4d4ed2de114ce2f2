#pragma once
// The icons an icon box has cut, by rectangle, for the texture picture they
// were cut from: an item selected again shows its icon without cutting it
// again. A new picture of the texture (the file changed, or finished
// loading) starts the cache anew.

#include "items/IconGeometry.h"
#include "textures/RgbaImage.h"

#include <QImage>

#include <map>
#include <memory>
#include <tuple>

namespace quillet
{

class QtBitmap;

class IconCutCache
{
public:
    // The cut of the texture's picture with its alpha composed over the page
    // colour, as cutIcon makes it.
    QImage cut(const QtBitmap& texture, const TextureCut& cut);

private:
    // Held, so that its address names this picture alone while its cuts are kept.
    std::shared_ptr<const RgbaImage> texture_;
    std::map<std::tuple<int, int, int, int>, QImage> cuts_;
    qsizetype bytes_ = 0;
};

} // namespace quillet
