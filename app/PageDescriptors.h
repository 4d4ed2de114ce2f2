#pragma once
// The five item pages' descriptors: what each category's page shows where.
// They name the category folders' panels, so they live above them.

#include "items/Categories.h"
#include "items/widgets/PageDescriptor.h"

namespace quillet
{

const PageDescriptor& pageDescriptor(Category category);

} // namespace quillet
