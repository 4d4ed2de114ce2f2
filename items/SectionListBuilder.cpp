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
    exclusions_.reserve(descriptor.excludedPatterns.size());
    for (const char* pattern : descriptor.excludedPatterns)
        exclusions_.emplace_back(pattern);
    // A name that lacks a pattern goes on to the next test; past the last it is kept.
    filter_ = [this](const std::string& name) { sections_->push_back(name); };
    for (auto it = exclusions_.rbegin(); it != exclusions_.rend(); ++it) {
        it->onLacks = std::move(filter_);
        filter_ = [&test = *it](const std::string& name) { test.test(name); };
    }
}

void SectionListBuilder::build()
{
    const std::string path = gamePath_.text() + descriptor_.file;
    path_.write(path);
    for (const auto& name : profile::listSections(path))
        filter_(name);
    list_.write(sections_);
    if (onDone)
        onDone();
}

} // namespace quillet
