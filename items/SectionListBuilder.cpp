#include "items/SectionListBuilder.h"

#include "core/Profile.h"

namespace quillet
{

SectionListBuilder::SectionListBuilder(CellStore& cells, const SectionListDescriptor& descriptor)
    : descriptor_(descriptor)
    , gamePath_(cells, "gamepath")
    , path_(cells, descriptor.pathCell)
    , list_(cells, descriptor.listCell)
{
    for (const char* pattern : descriptor.excludedPatterns)
        exclusions_.emplace_back(pattern);
    // A name that lacks one pattern goes on to the next test; past the last it is kept.
    for (std::size_t i = 0; i + 1 < exclusions_.size(); ++i)
        exclusions_[i].onLacks = [this, i](const std::string& name) { exclusions_[i + 1].test(name); };
    if (!exclusions_.empty())
        exclusions_.back().onLacks = [this](const std::string& name) { sections_->push_back(name); };
}

void SectionListBuilder::build()
{
    const std::string path = gamePath_.text() + descriptor_.file;
    path_.write(path);
    for (const auto& name : profile::listSections(path)) {
        if (exclusions_.empty())
            sections_->push_back(name);
        else
            exclusions_.front().test(name);
    }
    list_.write(sections_);
    if (onDone)
        onDone();
}

} // namespace quillet
