/*
 * Carries out the two menu commands for the monthly working-time records. Both gather the records
 * in the same way, from the plan store, the staff list and the week shown in the document, and
 * hand them to the shared drawing code. One command writes them into a chosen folder, the other
 * paints them through the print preview. Errors leave as exceptions, except those raised while the
 * preview paints.
 */
#include "uNachweisMenue.h"

#include "uBefehle.h"
#include "uDeutsch.h"
#include "uDialoge.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uNachweisDruck.h"
#include "uPlanDokument.h"
#include "uTagesplan.h"

#include <QDir>
#include <QPrinter>

namespace
{

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QDate AlsQDate(TDatum datum)
{
    return QDate(static_cast<int>(datum.year()), static_cast<int>(unsigned(datum.month())),
        static_cast<int>(unsigned(datum.day())));
}

TPlanablage &Ablage(TPlanDokument &dokument)
{
    TPlanablage *ablage = dokument.GetPlanablage();
    // A document without a plan file gives null here; the throw lets callers hold a reference and
    // do without a test of their own.
    if (ablage == nullptr)
        throw EFehler("Ohne Plandatei gibt es keine Arbeitszeiten");
    return *ablage;
}

// The month of the shown week's Monday, every employee of the staff list.
std::vector<TNachweis> MonatsNachweise(TPlanablage &ablage, TPlanDokument &dokument)
{
    std::vector<TNachweisPerson> personen;
    const TMaListe &liste = dokument.GetMaListe();
    // The list is numbered from 1 up to and including Count(). A number that gives null is
    // skipped, so there can be fewer records than Count().
    for (std::int32_t i = 1; i <= liste.Count(); ++i)
        if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
            personen.push_back({ m->GetPersNr(), NameVorname(*m) });
    return Nachweise(ablage, personen, DatumVon(dokument.GetKalenderwoche(), 1));
}

// "Dezember 2026"
QString MonatText(TPlanDokument &dokument)
{
    // Monday decides for the whole week: the one from 28.12.2026 to 03.01.2027 counts as "Dezember
    // 2026".
    const TDatum montag = DatumVon(dokument.GetKalenderwoche(), 1);
    return Text(std::string(Monatsname(unsigned(montag.month())))) + QLatin1Char(' ')
        + QString::number(static_cast<int>(montag.year()));
}

} // namespace

std::optional<QString> NachweiseAlsPdf(QWidget *eltern, TPlanDokument &dokument)
{
    // Fetched before the dialog, so that a missing plan file is reported before the user has to
    // choose a folder.
    TPlanablage &ablage = Ablage(dokument);
    const std::optional<QString> ordner = Dialoge::OrdnerWaehlen(
        eltern, QStringLiteral("Arbeitszeitnachweise als PDF"), QDir::currentPath());
    if (!ordner)
        return std::nullopt;
    const QStringList dateien
        = NachweiseSchreiben(*ordner, MonatsNachweise(ablage, dokument), AlsQDate(Heute()));
    return QStringLiteral("%1 Arbeitszeitnachweise für %2 in %3 geschrieben")
        .arg(dateien.size())
        .arg(MonatText(dokument))
        .arg(*ordner);
}

std::optional<QString> NachweiseAusdrucken(QWidget *eltern, TPlanDokument &dokument)
{
    const std::vector<TNachweis> nachweise = MonatsNachweise(Ablage(dokument), dokument);
    // Refused before the preview opens, which would otherwise have no page to show.
    if (nachweise.empty())
        throw EFehler("Ohne Mitarbeiter gibt es keine Arbeitszeitnachweise");
    const QDate gedruckt = AlsQDate(Heute());
    // Carries a failed painting out of the callback, because the exception thrown there ends in
    // Ausfuehren and the code below would not learn of it.
    bool fehler = false;
    const bool ok = Dialoge::Druckvorschau(eltern, QStringLiteral("Arbeitszeitnachweis"),
        NachweisSeitenlayout(), [eltern, &nachweise, gedruckt, &fehler](QPrinter &drucker) {
            // Painting runs inside the preview's event loop: errors are
            // shown here and must not travel on.
            Ausfuehren(eltern, [&] {
                if (!NachweiseDrucken(drucker, nachweise, gedruckt)) {
                    fehler = true;
                    throw EFehler("Die Arbeitszeitnachweise können nicht gedruckt werden");
                }
            });
        });
    if (!ok || fehler)
        return std::nullopt;
    return QStringLiteral("%1 Arbeitszeitnachweise für %2 gedruckt")
        .arg(nachweise.size())
        .arg(MonatText(dokument));
}
