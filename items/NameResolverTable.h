#pragma once
// Where each category finds its string ids and string table, and where its
// names and descriptions are published.

#include "items/NameResolver.h"

namespace quillet
{

const NameResolverDescriptor& slot1NameDescriptor();
const NameResolverDescriptor& slot2NameDescriptor();
const NameResolverDescriptor& ammoNameDescriptor();
const NameResolverDescriptor& artefactNameDescriptor();
const NameResolverDescriptor& outfitNameDescriptor();

} // namespace quillet
