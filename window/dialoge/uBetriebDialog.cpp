/*
 * Lets the user pick a federal state, or none, from a box whose entries pair a readable name with
 * a code. A hint below the box follows the choice through a signal, and the code of the current
 * entry is the result once the dialog is accepted. Nothing is stored here; that is left to the
 * caller.
 */
#include "uBetriebDialog.h"

#include "uFeiertage.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const QString Bundesweit = QStringLiteral("bundesweit");

// An empty name stands for no state and gives the nationwide wording.
QString Hinweis(const QString &land)
{
    return land.isEmpty() ? QStringLiteral("Es gelten die bundesweiten Feiertage")
                          : QStringLiteral("Es gelten die Feiertage von %1").arg(land);
}

} // namespace

std::optional<std::string> BundeslandWaehlen(QWidget *eltern, const std::string &land)
{
    QDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("BetriebDialog"));
    dialog.setWindowTitle(QStringLiteral("Betrieb"));

    auto *auswahl = new QComboBox(&dialog);
    auswahl->setObjectName(QStringLiteral("LandCombo"));
    // The codes ride along as item data; the user reads the names.
    auswahl->addItem(Bundesweit, QString());
    for (const std::string_view code : Bundeslaender()) {
        const std::string_view name = LandName(code);
        auswahl->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
            QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    }
    // findData gives -1 for a code not in the list, and max turns that into 0, the entry
    // "bundesweit".
    auswahl->setCurrentIndex(std::max(0, auswahl->findData(QString::fromStdString(land))));
    auto *hinweis = new QLabel(&dialog);
    hinweis->setObjectName(QStringLiteral("LandHinweis"));
    auto hinweisZeigen = [auswahl, hinweis] {
        hinweis->setText(Hinweis(
            auswahl->currentData().toString().isEmpty() ? QString() : auswahl->currentText()));
    };
    // The start value was set before the signal is connected, so the hint is filled by hand once.
    hinweisZeigen();
    QObject::connect(auswahl, &QComboBox::currentIndexChanged, hinweis, hinweisZeigen);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Bundesland"), auswahl);
    form->addRow(hinweis);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->setObjectName(QStringLiteral("BetriebKnoepfe"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *aufbau = new QVBoxLayout(&dialog);
    aufbau->addLayout(form);
    aufbau->addWidget(knoepfe);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The code, not the name. Empty is a real answer here and differs from std::nullopt.
    return auswahl->currentData().toString().toStdString();
}
