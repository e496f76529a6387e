// Any text in the mask's number fields: each conversion returns a value or
// fails with its German message naming the text, nothing else.

#include "uFehler.h"
#include "uKonvertierung.h"

#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace
{

[[noreturn]] void Verletzt(const char *was)
{
    std::fprintf(stderr, "Verletzt: %s\n", was);
    std::abort();
}

void PruefeMeldung(const EFehler &fehler, const QString &text, const char *art)
{
    // A NUL in the text is shown as the replacement character.
    QString gezeigt = text;
    gezeigt.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    const std::string erwartet = "'" + gezeigt.toStdString() + "' ist kein gültiger " + art;
    if (std::string(fehler.what()) != erwartet)
        Verletzt("unerwartete Fehlermeldung");
}

void PruefeStunden(const QString &text, std::optional<std::int32_t> ganz)
{
    double stunden = 0;
    try {
        stunden = StrToStunden(text);
    } catch (const EFehler &fehler) {
        PruefeMeldung(fehler, text, "Gleitkommawert");
        if (ganz)
            Verletzt("eine ganze Zahl muss auch als Stunden gelten");
        return;
    }
    if (!std::isfinite(stunden))
        Verletzt("Stunden nicht endlich");
    if (ganz && stunden != *ganz)
        Verletzt("ganze Zahl als Stunden anders gelesen");

    // What the mask shows must read back as the same text.
    const QString gezeigt = FeldText(stunden);
    double wieder = 0;
    try {
        wieder = StrToStunden(gezeigt);
    } catch (const EFehler &) {
        Verletzt("angezeigte Stunden nicht wieder lesbar");
    }
    if (FeldText(wieder) != gezeigt)
        Verletzt("angezeigte Stunden ändern sich beim Wiederlesen");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    // The first byte picks how the rest becomes text, so that both
    // well-formed Unicode and arbitrary UTF-16 (lone surrogates) are tried.
    const std::uint8_t wahl = groesse > 0 ? daten[0] : 0;
    const char *rest = reinterpret_cast<const char *>(daten) + (groesse > 0 ? 1 : 0);
    const qsizetype laenge = groesse > 0 ? static_cast<qsizetype>(groesse - 1) : 0;
    QString text;
    if (wahl & 1) {
        std::u16string einheiten(static_cast<std::size_t>(laenge / 2), u'\0');
        std::memcpy(einheiten.data(), rest, einheiten.size() * sizeof(char16_t));
        text = QString(reinterpret_cast<const QChar *>(einheiten.data()),
            static_cast<qsizetype>(einheiten.size()));
    } else {
        text = QString::fromUtf8(rest, laenge);
    }

    std::optional<std::int32_t> ganz;
    try {
        ganz = StrToInt(text);
    } catch (const EFehler &fehler) {
        PruefeMeldung(fehler, text, "Integerwert");
    }
    if (AlsGanzzahl(text) != ganz)
        Verletzt("AlsGanzzahl und StrToInt uneins");
    if (ganz && StrToInt(QString::number(*ganz)) != *ganz)
        Verletzt("Zahl liest sich nicht zurück");

    PruefeStunden(text, ganz);
    return 0;
}
