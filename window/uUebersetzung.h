#pragma once

class QTranslator;

// Qt's own texts, the buttons of the message boxes ("Ja", "Nein",
// "Abbrechen") and the file dialog, in German like the rest of the program:
// the translation Qt installs with its translations package, put into the
// running application (which owns it). Null when it is not installed; the
// standard dialogs then stay English.
QTranslator *QtTexteAufDeutsch();
