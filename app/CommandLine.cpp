/*
 * Turns the arguments into StartOptions; a leading "/ih" ends the parsing at once, so folders
 * after it are ignored.
 */
#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>

namespace quillet
{

StartOptions parseCommandLine(const QStringList& arguments)
{
    StartOptions options;
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("/ih")) {
        options.showInfo = true;
        return options;
    }
    // Stops before the last argument, so an option without a value is skipped; ++i steps over each
    // value, and a repeated option overwrites the earlier one.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == QLatin1String("--game"))
            options.gameFolder = QDir::toNativeSeparators(QFileInfo(arguments[++i]).absoluteFilePath());
        else if (name == QLatin1String("--grab"))
            options.grabFolder = QFileInfo(arguments[++i]).absoluteFilePath();
    }
    return options;
}

} // namespace quillet
