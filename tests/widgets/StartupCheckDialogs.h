#pragma once
// Dialogs for tests: records every box shown and answers the file dialog with
// a preset choice, so no modal window ever waits for a person.

#include "app/Dialogs.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace quillet::test
{

struct ShownMessage {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

struct FileRequest {
    QString title;
    QString filter;
    QString folder;
    QString fileName;
};

class RecordingDialogs : public Dialogs
{
public:
    void message(const QString& caption, const QString& text, QMessageBox::Icon icon) override
    {
        messages.push_back({ caption, text, icon });
    }

    std::optional<QString> openFile(
        const QString& title, const QString& filter, const QString& folder, const QString& fileName) override
    {
        fileRequests.push_back({ title, filter, folder, fileName });
        return chosenFile;
    }

    std::vector<ShownMessage> messages;
    std::vector<FileRequest> fileRequests;
    // The dialog's answer; nothing means the user cancels.
    std::optional<QString> chosenFile;
};

// The current directory as it was, put back when the test ends: a first run
// moves it into the program folder.
class CurrentDirectoryGuard
{
public:
    CurrentDirectoryGuard()
        : saved_(std::filesystem::current_path())
    {
    }
    ~CurrentDirectoryGuard() { std::filesystem::current_path(saved_); }
    CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
    CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

private:
    std::filesystem::path saved_;
};

} // namespace quillet::test
