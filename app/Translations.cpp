/*
 * Tries two folders in turn and stops at the first from which the translation both loads and
 * installs.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillet
{

QTranslator* installQtRussianTranslation(QCoreApplication& application)
{
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
    };
    // One translator serves both tries, since load() discards earlier contents; as a child of the
    // application it is freed with it.
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        // "qtbase_ru" holds every text of the widgets the program uses.
        if (translator->load(QStringLiteral("qtbase_ru"), folder)
            && QCoreApplication::installTranslator(translator))
            return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace quillet
