#pragma once
// The addresses of the maker's web pages: settings, with the program's own addresses when unset.
#include <QUrl>

namespace MakerPages {
QUrl HomePage();
QUrl SupportPage();
} // namespace MakerPages
