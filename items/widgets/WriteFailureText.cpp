#include "items/widgets/WriteFailureText.h"

#include <QCoreApplication>

#include <cerrno>

namespace quillet
{

namespace
{

QString systemErrorText(int error)
{
    // Qt's translations carry these texts of the file functions; the others
    // come as the system words them.
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("QIODevice", "Permission denied");
    case ENOENT:
        return QCoreApplication::translate("QIODevice", "No such file or directory");
    case ENOSPC:
        return QCoreApplication::translate("QIODevice", "No space left on device");
    case EMFILE:
        return QCoreApplication::translate("QIODevice", "Too many open files");
    default:
        return qt_error_string(error);
    }
}

} // namespace

QString writeFailureText(const WriteResult& result)
{
    switch (result.failure) {
    case WriteFailure::None:
        return {};
    case WriteFailure::System:
        return systemErrorText(result.systemError);
    case WriteFailure::ReadOnly:
        return QStringLiteral("файл только для чтения");
    case WriteFailure::NotAFile:
        return QStringLiteral("на месте файла находится папка");
    case WriteFailure::Busy:
        return QStringLiteral("файл занят другой программой");
    case WriteFailure::OutsideGame:
        return QStringLiteral("файл или ссылка ведёт за пределы папки игры");
    case WriteFailure::Unreadable:
        return QStringLiteral("файл не читается, и заменить его нельзя без потери данных");
    case WriteFailure::Refused:
        return QStringLiteral("такое имя или значение нельзя записать в файл");
    }
    return {};
}

} // namespace quillet
