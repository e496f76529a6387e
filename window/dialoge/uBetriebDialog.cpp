/*
 * Lets the user edit the business's federal state, its local holidays and its own closed days in
 * one modal dialog. The edits go into two shared working copies, a set of ticked holiday keys and
 * a TBetrieb for the closed days, which the signal handlers capture. Widgets are rebuilt from
 * these copies whenever the state or the list changes. Only OK assembles a new TBetrieb from them;
 * cancelling returns nothing, and the one passed in is not modified.
 */
#include "uBetriebDialog.h"

#include "uFeiertage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

namespace
{

const QString Bundesweit = QStringLiteral("bundesweit");

QString Hinweis(const QString &land)
{
    return land.isEmpty() ? QStringLiteral("Es gelten die bundesweiten Feiertage")
                          : QStringLiteral("Es gelten die Feiertage von %1").arg(land);
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "Mariä Himmelfahrt, 15.08. – in den meisten Gemeinden"
QString OertlichText(const TOertlicherFeiertag &f)
{
    QString text = Text(f.Name);
    // Month 0 means a holiday without a fixed date here, so only its name and scope are shown. Day
    // 8 and month 8 give "08.08.".
    if (f.Monat != 0)
        text += QStringLiteral(", %1.%2.")
                    .arg(f.Tag, 2, 10, QLatin1Char('0'))
                    .arg(f.Monat, 2, 10, QLatin1Char('0'));
    return text + QStringLiteral(" – ") + Text(f.Geltung);
}

// "24.12.  Heiligabend"
QString EigenText(const TEigenerFeiertag &tag)
{
    return QString::fromStdString(tag.DatumsText()) + QStringLiteral("  ")
        + QString::fromStdString(tag.Name);
}

// A missing year counts as 0, so 24.12. of every year, (0, 12, 24), comes before 02.01.2026,
// (2026, 1, 2). The end of a range plays no part.
bool VorDem(const TEigenerFeiertag &a, const TEigenerFeiertag &b)
{
    // Every year's days first, then the dated ones, each by their start.
    return std::tuple(a.Jahr.value_or(0), a.Monat, a.Tag)
        < std::tuple(b.Jahr.value_or(0), b.Monat, b.Tag);
}

} // namespace

std::optional<TBetrieb> BetriebBearbeiten(QWidget *eltern, const TBetrieb &betrieb)
{
    QDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("BetriebDialog"));
    dialog.setWindowTitle(QStringLiteral("Betrieb"));

    auto *auswahl = new QComboBox(&dialog);
    auswahl->setObjectName(QStringLiteral("LandCombo"));
    // The codes ride along as item data; the user reads the names.
    auswahl->addItem(Bundesweit, QString());
    for (const std::string_view code : Bundeslaender())
        auswahl->addItem(Text(LandName(code)), Text(code));
    // findData gives -1 for a code not in the list; the box then shows the nationwide entry at
    // index 0.
    auswahl->setCurrentIndex(std::max(0, auswahl->findData(QString::fromStdString(betrieb.Land))));
    auto *hinweis = new QLabel(&dialog);
    hinweis->setObjectName(QStringLiteral("LandHinweis"));

    // The local holidays of the state shown; what was ticked stays ticked
    // when the user looks at another state and comes back.
    auto *oertlich = new QGroupBox(QStringLiteral("Örtliche Feiertage"), &dialog);
    oertlich->setObjectName(QStringLiteral("OertlicheGruppe"));
    auto *oertlichAufbau = new QVBoxLayout(oertlich);
    // Shared by the handlers of the check boxes, which are deleted when the state changes, while
    // the set outlives them.
    auto gewaehlt = std::make_shared<std::set<std::string>>(
        betrieb.Oertliche.begin(), betrieb.Oertliche.end());
    // Rebuilds the group for the state now selected; runs once at the start and again on each
    // change of the combo box.
    auto oertlicheZeigen = [auswahl, hinweis, oertlich, oertlichAufbau, gewaehlt] {
        const std::string land = auswahl->currentData().toString().toStdString();
        hinweis->setText(Hinweis(land.empty() ? QString() : auswahl->currentText()));
        // takeAt() hands over only the layout item. The widget still belongs to the group box and
        // has to be deleted separately, or the old check boxes would stay visible.
        while (QLayoutItem *eintrag = oertlichAufbau->takeAt(0)) {
            delete eintrag->widget();
            delete eintrag;
        }
        const std::vector<TOertlicherFeiertag> liste = OertlicheFeiertage(land);
        if (liste.empty()) {
            auto *keine = new QLabel(QStringLiteral("Für dieses Bundesland keine"), oertlich);
            keine->setObjectName(QStringLiteral("KeineOertlichen"));
            oertlichAufbau->addWidget(keine);
        }
        for (const TOertlicherFeiertag &f : liste) {
            auto *box = new QCheckBox(OertlichText(f), oertlich);
            const std::string schluessel(f.Schluessel);
            box->setObjectName(QStringLiteral("Oertlich_") + Text(f.Schluessel));
            // Ticked before the signal is connected, so restoring the state does not write to the
            // set.
            box->setChecked(gewaehlt->contains(schluessel));
            QObject::connect(box, &QCheckBox::toggled, box, [gewaehlt, schluessel](bool an) {
                if (an)
                    gewaehlt->insert(schluessel);
                else
                    gewaehlt->erase(schluessel);
            });
            oertlichAufbau->addWidget(box);
        }
    };
    oertlicheZeigen();
    QObject::connect(auswahl, &QComboBox::currentIndexChanged, &dialog, oertlicheZeigen);

    auto *eigene = new QGroupBox(QStringLiteral("Eigene Schließtage"), &dialog);
    eigene->setObjectName(QStringLiteral("EigeneGruppe"));
    auto *liste = new QListWidget(eigene);
    liste->setObjectName(QStringLiteral("EigeneListe"));
    // Only its own days are edited here.
    auto tage = std::make_shared<TBetrieb>(betrieb);
    // Sorts the vector itself, not only the display, so that row i of the list is element i of
    // tage->Eigene. Removing a day relies on this, so each change of the vector must be followed
    // by a call.
    auto listeZeigen = [liste, tage] {
        std::stable_sort(tage->Eigene.begin(), tage->Eigene.end(), VorDem);
        liste->clear();
        for (const TEigenerFeiertag &tag : tage->Eigene)
            liste->addItem(EigenText(tag));
    };
    listeZeigen();
    auto *datum = new QLineEdit(eigene);
    datum->setObjectName(QStringLiteral("EigenDatumEdt"));
    datum->setPlaceholderText(QStringLiteral("TT.MM.[JJJJ[-TT.MM.JJJJ]]"));
    auto *name = new QLineEdit(eigene);
    name->setObjectName(QStringLiteral("EigenNameEdt"));
    name->setPlaceholderText(QStringLiteral("Name, z. B. Heiligabend"));
    auto *hinzu = new QPushButton(QStringLiteral("Hinzufügen"), eigene);
    hinzu->setObjectName(QStringLiteral("EigenHinzuBtn"));
    // Keeps Enter from pressing this button, so that it reaches OK, which adds the typed day
    // itself.
    hinzu->setAutoDefault(false);
    auto *entfernen = new QPushButton(QStringLiteral("Entfernen"), eigene);
    entfernen->setObjectName(QStringLiteral("EigenEntfernenBtn"));
    entfernen->setAutoDefault(false);
    auto *meldung = new QLabel(eigene);
    meldung->setObjectName(QStringLiteral("EigenMeldung"));

    // False, with the reason shown, when the fields hold no closed day.
    auto uebernehmen = [=]() -> bool {
        // On failure both fields keep their text, so the user can correct it; they are emptied
        // only after the day has been added.
        const TEigenerTag gelesen = EigenenTagLesen(
            datum->text().trimmed().toStdString(), name->text().trimmed().toStdString());
        if (!gelesen.Tag) {
            meldung->setText(QString::fromStdString(gelesen.Fehler));
            return false;
        }
        // The same start is the same entry: it takes the new end and name.
        tage->EigenenSetzen(*gelesen.Tag);
        listeZeigen();
        meldung->clear();
        datum->clear();
        name->clear();
        return true;
    };
    QObject::connect(hinzu, &QPushButton::clicked, &dialog, [uebernehmen] { uebernehmen(); });
    QObject::connect(entfernen, &QPushButton::clicked, &dialog, [=] {
        // Is -1 when no row is current, in which case there is nothing to remove.
        const int zeile = liste->currentRow();
        if (zeile < 0 || zeile >= static_cast<int>(tage->Eigene.size()))
            return;
        tage->Eigene.erase(tage->Eigene.begin() + zeile);
        listeZeigen();
    });

    auto *eingabe = new QHBoxLayout;
    eingabe->addWidget(datum, 1);
    eingabe->addWidget(name, 1);
    eingabe->addWidget(hinzu);
    auto *eigeneAufbau = new QVBoxLayout(eigene);
    eigeneAufbau->addWidget(liste);
    eigeneAufbau->addLayout(eingabe);
    auto *unten = new QHBoxLayout;
    unten->addWidget(meldung, 1);
    unten->addWidget(entfernen);
    eigeneAufbau->addLayout(unten);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Bundesland"), auswahl);
    form->addRow(hinweis);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->setObjectName(QStringLiteral("BetriebKnoepfe"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    // A day typed but not added yet (Enter in its field means OK) is added
    // first, or the dialog stays open to say what is wrong with it.
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, [&dialog, datum, uebernehmen] {
        // Only the date field decides: if it is empty, the dialog closes and a name typed alone is
        // dropped.
        if (datum->text().trimmed().isEmpty() || uebernehmen())
            dialog.accept();
    });
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *aufbau = new QVBoxLayout(&dialog);
    aufbau->addLayout(form);
    aufbau->addWidget(oertlich);
    aufbau->addWidget(eigene, 1);
    aufbau->addWidget(knoepfe);
    dialog.resize(520, 460);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    TBetrieb ergebnis;
    ergebnis.Land = auswahl->currentData().toString().toStdString();
    // Goes through the holidays of the chosen state instead of the set, which may still hold ticks
    // from other states looked at. Someone who ticks a day in one state and then switches to
    // another gets back only the ticks that belong to the second.
    for (const TOertlicherFeiertag &f : OertlicheFeiertage(ergebnis.Land))
        if (gewaehlt->contains(std::string(f.Schluessel)))
            ergebnis.Oertliche.emplace_back(f.Schluessel);
    // Already sorted by the last listeZeigen call.
    ergebnis.Eigene = tage->Eigene;
    return ergebnis;
}
