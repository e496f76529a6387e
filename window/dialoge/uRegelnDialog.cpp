/*
 * Holds the planning rules in two places: the application's settings, with functions to load, save
 * and forget them, and a modal dialog that edits a TPlanEinstellungen in memory. The dialog does
 * not touch the settings; storing what it changed is up to the caller. The on/off rules for young
 * workers and minijobs come from one table that drives loading, saving, the check boxes and
 * reading them back, while the other values are named one by one in each of these places.
 */
#include "uRegelnDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <vector>

namespace
{

QSettings Einstellungen()
{
    // The window's own settings file.
    return QSettings(QStringLiteral("Personalplaner"), QStringLiteral("personalplaner"));
}

// The slash makes this a group: "JugendTag" is kept as "Regeln/JugendTag", and removing the group
// "Regeln" drops all keys written with this prefix.
const QString Gruppe = QStringLiteral("Regeln/");

// Hours with a decimal comma, as the rest of the program writes them.
QLocale Deutsch()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

// A kept number, or the default where it is missing, no number or negative.
double Zahl(const QSettings &s, const QString &schluessel, double vorgabe)
{
    bool ok = false;
    // A missing key gives an invalid QVariant, for which ok becomes false. Zero counts as valid
    // here: "0" is returned as 0, while "-1" and "abc" give the default.
    const double wert = s.value(Gruppe + schluessel).toDouble(&ok);
    return ok && wert >= 0.0 ? wert : vorgabe;
}

bool Schalter(const QSettings &s, const QString &schluessel, bool vorgabe)
{
    return s.value(Gruppe + schluessel, vorgabe).toBool();
}

QDoubleSpinBox *Stunden(QWidget *eltern, const char *name, double wert, double bis)
{
    // The range has to be set before the value, since the box clamps what it is given: with its
    // initial maximum of 99.99, a weekly limit of 100 would turn into 99.99. A value beyond "bis"
    // is clamped in the same way, so 30 shows as 24 in a box that ends at 24. Two decimals are
    // kept, so 7.333 becomes 7.33.
    auto *feld = new QDoubleSpinBox(eltern);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setDecimals(2);
    feld->setSingleStep(0.5);
    feld->setRange(0.0, bis);
    feld->setSuffix(QStringLiteral(" Std."));
    feld->setLocale(Deutsch());
    feld->setValue(wert);
    return feld;
}

// The young-worker and minijob rules, each switched on its own; the
// settings key is the field's name.
struct TRechtsSchalter {
    const char *schluessel;
    const char *text;
    // Pointer to the bool member the row switches, so that one loop can serve all rows on any
    // TArbeitszeitRegeln.
    bool TArbeitszeitRegeln::*feld;
};
// A new row is enough to have a switch loaded, saved and shown. Renaming a key loses the value
// kept under the old one and also changes the object name of its check box, for example
// "JugendTagBox".
constexpr TRechtsSchalter RechtsSchalter[] = {
    { "JugendTag", "Jugendliche: höchstens 8 Std. am Tag", &TArbeitszeitRegeln::JugendTag },
    { "JugendWoche", "Jugendliche: höchstens 40 Std. in der Woche",
        &TArbeitszeitRegeln::JugendWoche },
    { "JugendPausen", "Jugendliche: Pausen (30 Min. ab 4,5 Std., 60 Min. ab 6 Std.)",
        &TArbeitszeitRegeln::JugendPausen },
    { "JugendAmStueck", "Jugendliche: höchstens 4,5 Std. am Stück",
        &TArbeitszeitRegeln::JugendAmStueck },
    { "JugendRuhezeit", "Jugendliche: 12 Std. Ruhezeit", &TArbeitszeitRegeln::JugendRuhezeit },
    { "JugendArbeitstage", "Jugendliche: höchstens 5 Arbeitstage",
        &TArbeitszeitRegeln::JugendArbeitstage },
    { "JugendAb", "Jugendliche: nicht vor 6 Uhr", &TArbeitszeitRegeln::JugendAb },
    { "JugendBis", "Jugendliche: nicht nach 20 Uhr", &TArbeitszeitRegeln::JugendBis },
    { "JugendGaststaette", "Gaststätte: ab 16 Jahren bis 22 Uhr",
        &TArbeitszeitRegeln::JugendGaststaette },
    { "MinijobGrenze", "Minijob: Verdienstgrenze des Monats", &TArbeitszeitRegeln::MinijobGrenze },
};

} // namespace

TPlanEinstellungen PlanEinstellungenLaden()
{
    const QSettings s = Einstellungen();
    // Starts with the defaults of the struct; each line below passes the current value as the
    // fallback, so a missing key leaves its field unchanged.
    TPlanEinstellungen e;
    TArbeitszeitRegeln &r = e.regeln;
    r.MindestRuhezeit = Zahl(s, QStringLiteral("MindestRuhezeit"), r.MindestRuhezeit);
    r.HoechstTageszeit = Zahl(s, QStringLiteral("HoechstTageszeit"), r.HoechstTageszeit);
    r.PausePruefen = Schalter(s, QStringLiteral("PausePruefen"), r.PausePruefen);
    r.PauseNach = Zahl(s, QStringLiteral("PauseNach"), r.PauseNach);
    r.MindestPause = Zahl(s, QStringLiteral("MindestPause"), r.MindestPause);
    r.HoechstWochenzeit = Zahl(s, QStringLiteral("HoechstWochenzeit"), r.HoechstWochenzeit);
    r.ErlaubtUeberSoll = Zahl(s, QStringLiteral("ErlaubtUeberSoll"), r.ErlaubtUeberSoll);
    for (const TRechtsSchalter &schalter : RechtsSchalter)
        r.*schalter.feld
            = Schalter(s, QString::fromLatin1(schalter.schluessel), r.*schalter.feld);
    e.ruhezeitEinhalten = Schalter(s, QStringLiteral("RuhezeitEinhalten"), e.ruhezeitEinhalten);
    e.optimierSekunden = Zahl(s, QStringLiteral("OptimierSekunden"), e.optimierSekunden);
    // Zahl lets a zero through, but a search needs some time to run, so zero falls back to the
    // default as well.
    if (e.optimierSekunden <= 0.0)
        e.optimierSekunden = TPlanEinstellungen {}.optimierSekunden;
    return e;
}

void PlanEinstellungenSichern(const TPlanEinstellungen &e)
{
    QSettings s = Einstellungen();
    const TArbeitszeitRegeln &r = e.regeln;
    // The keys must be spelled exactly as in PlanEinstellungenLaden; a differing one would be
    // written but silently read as the default.
    s.setValue(Gruppe + QStringLiteral("MindestRuhezeit"), r.MindestRuhezeit);
    s.setValue(Gruppe + QStringLiteral("HoechstTageszeit"), r.HoechstTageszeit);
    s.setValue(Gruppe + QStringLiteral("PausePruefen"), r.PausePruefen);
    s.setValue(Gruppe + QStringLiteral("PauseNach"), r.PauseNach);
    s.setValue(Gruppe + QStringLiteral("MindestPause"), r.MindestPause);
    s.setValue(Gruppe + QStringLiteral("HoechstWochenzeit"), r.HoechstWochenzeit);
    s.setValue(Gruppe + QStringLiteral("ErlaubtUeberSoll"), r.ErlaubtUeberSoll);
    for (const TRechtsSchalter &schalter : RechtsSchalter)
        s.setValue(Gruppe + QString::fromLatin1(schalter.schluessel), r.*schalter.feld);
    s.setValue(Gruppe + QStringLiteral("RuhezeitEinhalten"), e.ruhezeitEinhalten);
    s.setValue(Gruppe + QStringLiteral("OptimierSekunden"), e.optimierSekunden);
}

void PlanEinstellungenVergessen()
{
    QSettings s = Einstellungen();
    // Without the slash, as this names the group itself. Other groups in the same settings stay.
    s.remove(QStringLiteral("Regeln"));
}

bool RegelnBearbeiten(QWidget *eltern, TPlanEinstellungen &einstellungen)
{
    QDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("RegelnDialog"));
    dialog.setWindowTitle(QStringLiteral("Regeln"));
    // A reference into the caller's settings. It serves to fill the fields only; the caller's
    // values are not written until the dialog has been accepted.
    const TArbeitszeitRegeln &r = einstellungen.regeln;

    auto *form = new QFormLayout;
    QDoubleSpinBox *ruhe = Stunden(&dialog, "MindestRuhezeitEdt", r.MindestRuhezeit, 24.0);
    form->addRow(QStringLiteral("Ruhezeit zwischen zwei Tagen mindestens"), ruhe);
    QDoubleSpinBox *tag = Stunden(&dialog, "HoechstTageszeitEdt", r.HoechstTageszeit, 24.0);
    form->addRow(QStringLiteral("Arbeitszeit am Tag höchstens"), tag);
    auto *pause = new QCheckBox(QStringLiteral("Pausen prüfen"), &dialog);
    pause->setObjectName(QStringLiteral("PausePruefenBox"));
    pause->setChecked(r.PausePruefen);
    auto *hinweis = new QLabel(
        QStringLiteral(
            "Eine Pause ist eine freie halbe Stunde im Plan, die halbe Stunde um 12:00 "
            "zählt mit; eine ganze Spätschicht in einer Hand hat keine."),
        &dialog);
    hinweis->setObjectName(QStringLiteral("PauseHinweis"));
    hinweis->setWordWrap(true);
    form->addRow(pause, hinweis);
    QDoubleSpinBox *pauseNach = Stunden(&dialog, "PauseNachEdt", r.PauseNach, 24.0);
    form->addRow(QStringLiteral("Pause nach mehr als"), pauseNach);
    QDoubleSpinBox *mindestPause = Stunden(&dialog, "MindestPauseEdt", r.MindestPause, 24.0);
    form->addRow(QStringLiteral("Pause mindestens"), mindestPause);
    QDoubleSpinBox *woche = Stunden(&dialog, "HoechstWochenzeitEdt", r.HoechstWochenzeit, 168.0);
    form->addRow(QStringLiteral("Arbeitszeit in der Woche höchstens"), woche);
    QDoubleSpinBox *ueber = Stunden(&dialog, "ErlaubtUeberSollEdt", r.ErlaubtUeberSoll, 168.0);
    form->addRow(QStringLiteral("Über Soll erlaubt"), ueber);
    // Kept by "Prüfung" and "Woche besetzen" for those they concern.
    std::vector<QCheckBox *> rechtsBoxen;
    // rechtsBoxen[i] belongs to RechtsSchalter[i]; reading the boxes back depends on this order.
    for (const TRechtsSchalter &schalter : RechtsSchalter) {
        auto *box = new QCheckBox(QString::fromUtf8(schalter.text), &dialog);
        box->setObjectName(QString::fromLatin1(schalter.schluessel) + QStringLiteral("Box"));
        box->setChecked(r.*schalter.feld);
        form->addRow(box);
        rechtsBoxen.push_back(box);
    }
    auto *einhalten = new QCheckBox(QStringLiteral("Ruhezeit beim Planen einhalten"), &dialog);
    einhalten->setObjectName(QStringLiteral("RuhezeitEinhaltenBox"));
    einhalten->setChecked(einstellungen.ruhezeitEinhalten);
    form->addRow(einhalten);
    auto *sekunden = new QDoubleSpinBox(&dialog);
    sekunden->setObjectName(QStringLiteral("OptimierSekundenEdt"));
    sekunden->setDecimals(0);
    // At least one second, so the dialog cannot produce the zero that loading would replace by the
    // default.
    sekunden->setRange(1.0, 3600.0);
    sekunden->setSuffix(QStringLiteral(" s"));
    sekunden->setLocale(Deutsch());
    sekunden->setValue(einstellungen.optimierSekunden);
    form->addRow(QStringLiteral("Zeitgrenze für „Woche optimieren“"), sekunden);

    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->setObjectName(QStringLiteral("RegelnKnoepfe"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *aufbau = new QVBoxLayout(&dialog);
    // The form is handed to the dialog's layout only here; the widgets in it already belong to the
    // dialog.
    aufbau->addLayout(form);
    aufbau->addWidget(knoepfe);

    // On cancel the caller's settings have not been touched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Starts from the defaults, not from the old rules. A rule added to TArbeitszeitRegeln
    // therefore needs a field here too, or "OK" would reset it. The widgets can still be read
    // because the dialog is hidden, not destroyed, when exec returns.
    TArbeitszeitRegeln neu;
    for (std::size_t i = 0; i < rechtsBoxen.size(); ++i)
        neu.*RechtsSchalter[i].feld = rechtsBoxen[i]->isChecked();
    neu.MindestRuhezeit = ruhe->value();
    neu.HoechstTageszeit = tag->value();
    neu.PausePruefen = pause->isChecked();
    neu.PauseNach = pauseNach->value();
    neu.MindestPause = mindestPause->value();
    neu.HoechstWochenzeit = woche->value();
    neu.ErlaubtUeberSoll = ueber->value();
    einstellungen.regeln = neu;
    einstellungen.ruhezeitEinhalten = einhalten->isChecked();
    einstellungen.optimierSekunden = sekunden->value();
    return true;
}
