#pragma once
// What the five icon boxes of the item pages differ in.

#include "items/Categories.h"
#include "items/IconGeometry.h"

#include <QColor>
#include <QRect>

namespace quillet
{

struct IconBoxDescriptor {
    QRect groupBox; // on the item page
    QRect picture; // inside the group box
    IconDisplayMode mode;
    QColor background;
    const char* hint; // UTF-8
    bool flat;
    bool clickable;
    // The artefact box reads grid cells itself and loads the equipment texture.
    bool artefactForm;
};

const IconBoxDescriptor& iconBoxDescriptor(Category category);

} // namespace quillet
