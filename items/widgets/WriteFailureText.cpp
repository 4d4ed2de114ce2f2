/*
 * Turns the outcome of a write into text for the user. Most failures have a fixed Russian
 * sentence; a System failure is sorted by its error number into a FileError, which selects a text
 * from Qt's translations or, for Other, the system's own message. Nothing is stored, so the
 * translators installed at the time of the call decide the language of Qt's texts.
 */
#include "items/widgets/WriteFailureText.h"

#include <QCoreApplication>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillet
{

namespace
{

// The file errors that Qt's translations word; the numbers are the system's
// own: errno values on POSIX, the system's error codes on Windows.
enum class FileError { Other, PermissionDenied, NoSuchFile, DiskFull, TooManyOpenFiles };

FileError fileError(int error)
{
    switch (error) {
#ifdef _WIN32
    case ERROR_ACCESS_DENIED:
        return FileError::PermissionDenied;
    case ERROR_FILE_NOT_FOUND:
    // A missing folder on the way reads the same to the user as a missing file.
    case ERROR_PATH_NOT_FOUND:
        return FileError::NoSuchFile;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileError::DiskFull;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FileError::TooManyOpenFiles;
#else
    case EACCES:
    case EPERM:
        return FileError::PermissionDenied;
    case ENOENT:
        return FileError::NoSuchFile;
    case ENOSPC:
        return FileError::DiskFull;
    case EMFILE:
        return FileError::TooManyOpenFiles;
#endif
    default:
        return FileError::Other;
    }
}

QString systemErrorText(int error)
{
    // Qt's translations carry these texts of the file functions; the others
    // come as the system words them.
    switch (fileError(error)) {
    case FileError::PermissionDenied:
        // Context and English source text are the lookup key and must match Qt's catalogue letter
        // for letter; without a match translate() returns the English text.
        return QCoreApplication::translate("QIODevice", "Permission denied");
    case FileError::NoSuchFile:
        return QCoreApplication::translate("QIODevice", "No such file or directory");
    case FileError::DiskFull:
        return QCoreApplication::translate("QIODevice", "No space left on device");
    case FileError::TooManyOpenFiles:
        return QCoreApplication::translate("QIODevice", "Too many open files");
    case FileError::Other:
        break;
    }
    // The number is passed on explicitly, because without it qt_error_string() would ask for the
    // latest system error, which may have changed since the write.
    return qt_error_string(error);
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
    // A value without a case above ends here with the same empty text as None, so a new
    // WriteFailure needs its own case.
    return {};
}

} // namespace quillet
