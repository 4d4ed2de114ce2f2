#pragma once
// Qt's own texts (the buttons of message boxes, the file dialog) in Russian,
// like the rest of the program.

class QCoreApplication;
class QTranslator;

namespace quillet
{

// Loads Qt's Russian translation from Qt's translations folder, or from a
// "translations" folder beside the executable, and installs it into the
// application, which owns it. Null when none was found: the texts stay English.
QTranslator* installQtRussianTranslation(QCoreApplication& application);

} // namespace quillet
