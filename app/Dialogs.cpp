#include "app/Dialogs.h"

#include <QDir>
#include <QFileDialog>

namespace quillet
{

Dialogs::~Dialogs() = default;

QtDialogs::QtDialogs(QWidget* owner)
    : owner_(owner)
{
}

void QtDialogs::message(const QString& caption, const QString& text, QMessageBox::Icon icon)
{
    // The texts break their lines the Windows way; a label wants LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, caption, shown, QMessageBox::Ok, owner_);
    box.exec();
}

std::optional<QString> QtDialogs::openFile(
    const QString& title, const QString& filter, const QString& folder, const QString& fileName)
{
    const QString chosen = QFileDialog::getOpenFileName(owner_, title, QDir(folder).filePath(fileName), filter);
    if (chosen.isEmpty())
        return std::nullopt;
    // Qt answers with "/" everywhere; the game folder is kept in the system's own form.
    return QDir::toNativeSeparators(chosen);
}

} // namespace quillet
