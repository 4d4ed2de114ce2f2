#pragma once
// What the command line asks for. Only the first argument is checked for the
// information request "/ih" (exactly, case-sensitive); the options after it
// serve running the editor on a given game and taking its screenshots.

#include <QString>
#include <QStringList>

#include <optional>

namespace quillet
{

struct StartOptions {
    bool showInfo = false;
    // --game DIR: the game folder for this start, made absolute.
    std::optional<QString> gameFolder;
    // --grab DIR: save a picture of every tab into DIR and quit, made absolute.
    std::optional<QString> grabFolder;
};

// The arguments without the program name; folders are made absolute against
// the current directory, so this runs before the program changes it.
StartOptions parseCommandLine(const QStringList& arguments);

} // namespace quillet
