#include "uNachweisMenue.h"

#include "uDeutsch.h"
#include "uDialoge.h"
#include "uFehler.h"
#include "uMAListe.h"
#include "uNachweisDruck.h"
#include "uPlanDokument.h"
#include "uTagesplan.h"

#include <QDir>

namespace
{

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

std::optional<QString> NachweiseAlsPdf(QWidget *eltern, TPlanDokument &dokument)
{
    TPlanablage *ablage = dokument.GetPlanablage();
    if (ablage == nullptr)
        throw EFehler("Ohne Plandatei gibt es keine Arbeitszeiten");
    const std::optional<QString> ordner = Dialoge::OrdnerWaehlen(
        eltern, QStringLiteral("Arbeitszeitnachweise als PDF"), QDir::currentPath());
    if (!ordner)
        return std::nullopt;
    std::vector<TNachweisPerson> personen;
    const TMaListe &liste = dokument.GetMaListe();
    for (std::int32_t i = 1; i <= liste.Count(); ++i)
        if (const TMitarbeiter *m = liste.GetMitarbeiter(i))
            personen.push_back({ m->GetPersNr(), NameVorname(*m) });
    const TDatum montag = DatumVon(dokument.GetKalenderwoche(), 1);
    const TDatum heute = Heute();
    const QStringList dateien = NachweiseSchreiben(*ordner, Nachweise(*ablage, personen, montag),
        QDate(static_cast<int>(heute.year()), static_cast<int>(unsigned(heute.month())),
            static_cast<int>(unsigned(heute.day()))));
    return QStringLiteral("%1 Arbeitszeitnachweise für %2 %3 in %4 geschrieben")
        .arg(dateien.size())
        .arg(Text(std::string(Monatsname(unsigned(montag.month())))))
        .arg(static_cast<int>(montag.year()))
        .arg(*ordner);
}
