/*
 * Loads Qt's Chinese catalogue and installs it in the application, remembering the translator for
 * later calls.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

QTranslator* InstallQtTranslations()
{
    // A QPointer turns null when the application deletes the translator, so a later call loads it
    // again.
    static QPointer<QTranslator> installed;
    if (installed)
        return installed;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "qt" names the catalogues of every Qt module the program uses (qtbase, qtmultimedia ...).
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Nothing is remembered on failure, so the next call tries again.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return translator;
}
