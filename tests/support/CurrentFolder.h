#pragma once
// Makes a folder the current directory for one test: the program opens its
// data files relative to the current directory.

#include <filesystem>

namespace quillet::test
{

class CurrentFolder
{
public:
    explicit CurrentFolder(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

} // namespace quillet::test
