/*
 * Builds and runs a modal form with one text field for each entry of LohnartFelder(), filled from
 * the plan file and written back on "OK". Fields and entries are paired by position, from building
 * the form to collecting the numbers. The write happens while the dialog is still open, so a
 * refused number leaves the typed text in place to be corrected.
 */
#include "uLohnartenDialog.h"

#include "uBefehle.h"
#include "uLohnarten.h"
#include "uPlanablage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <vector>

namespace
{

QString Text(std::string_view utf8)
{
    // The length is passed along because a string_view need not end in a null byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "lohnart.arbeit" names the field "LohnartArbeit".
QString FeldName(std::string_view schluessel)
{
    QString name;
    // Starts true so that the first letter is raised as well; a dot is dropped and raises the
    // letter after it.
    bool gross = true;
    for (const char c : schluessel) {
        if (c == '.') {
            gross = true;
            continue;
        }
        name += gross ? QChar(c).toUpper() : QChar(c);
        gross = false;
    }
    return name;
}

} // namespace

bool LohnartenBearbeiten(QWidget *eltern, TPlanablage &ablage)
{
    QDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("LohnartenDialog"));
    dialog.setWindowTitle(QStringLiteral("Lohnarten"));
    auto *aufbau = new QVBoxLayout(&dialog);
    auto *hinweis
        = new QLabel(QStringLiteral("Die Nummern gibt das Lohnbüro vor; leer, wo es keine "
                                    "gibt."),
            &dialog);
    hinweis->setWordWrap(true);
    aufbau->addWidget(hinweis);
    const std::optional<std::string> nurLesend = ablage.NurLesendGrund();
    if (nurLesend) {
        auto *grund = new QLabel(Text(*nurLesend), &dialog);
        grund->setObjectName(QStringLiteral("NurLesendHinweis"));
        grund->setWordWrap(true);
        aufbau->addWidget(grund);
    }
    auto *formular = new QFormLayout;
    const TLohnarten gesetzt = LohnartenLesen(ablage);
    // felder[i] belongs to LohnartFelder()[i]. The handler of "OK" relies on this order, so no
    // entry may be skipped in the loop.
    std::vector<QLineEdit *> felder;
    for (const TLohnartFeld &feld : LohnartFelder()) {
        auto *edit = new QLineEdit(Text(gesetzt.*feld.Wert), &dialog);
        edit->setObjectName(FeldName(feld.Schluessel));
        edit->setMaxLength(10);
        edit->setEnabled(!nurLesend);
        formular->addRow(Text(feld.Beschriftung) + QStringLiteral(":"), edit);
        felder.push_back(edit);
    }
    aufbau->addLayout(formular);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    knoepfe->button(QDialogButtonBox::Ok)->setEnabled(!nurLesend);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("AbbrechenBtn"));
    aufbau->addWidget(knoepfe);
    bool geschrieben = false;
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, [&] {
        Ausfuehren(&dialog, [&] {
            TLohnarten neu;
            for (std::size_t i = 0; i < felder.size(); ++i)
                neu.*LohnartFelder()[i].Wert = felder[i]->text().trimmed().toStdString();
            // When this throws, the two lines below are not reached: the dialog stays open, and
            // the function returns false unless a later attempt succeeds.
            LohnartenSetzen(ablage, neu);
            geschrieben = true;
            dialog.accept();
        });
    });
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
    return geschrieben;
}
