#include "uTextKodierung.h"

#include "uFehler.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace
{

constexpr const char *Zeichensatz = "windows-1252";

void PruefeKonverter(bool gueltig)
{
    // Qt without ICU knows only the Unicode encodings and Latin-1.
    if (!gueltig)
        throw EFehler("Der Zeichensatz windows-1252 ist nicht verfügbar");
}

} // namespace

QString AusRecord(std::string_view bytes)
{
    QStringDecoder decoder(Zeichensatz);
    PruefeKonverter(decoder.isValid());
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string InRecord(const QString &text)
{
    QStringEncoder encoder(Zeichensatz);
    PruefeKonverter(encoder.isValid());
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes.toStdString();

    // The converter puts a control character (SUB) for what it cannot map;
    // a question mark is what a user recognises, so go character by character.
    std::string ergebnis;
    const QList<uint> zeichen = text.toUcs4();
    for (const uint z : zeichen) {
        const char32_t einZeichen = z;
        QStringEncoder einzeln(Zeichensatz);
        const QByteArray eins = einzeln.encode(QString::fromUcs4(&einZeichen, 1));
        if (einzeln.hasError() || eins.size() != 1)
            ergebnis += '?';
        else
            ergebnis += eins.front();
    }
    return ergebnis;
}
