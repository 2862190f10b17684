#pragma once
// Qt's own dialogs (file, print, page set-up, colour, font) speak the program's language:
// Qt's Chinese translations, from the folder where Qt keeps them.
class QTranslator;

// Installs them in the application once; the translator (owned by the application), or null
// when they are not there.
QTranslator* InstallQtTranslations();
