// The status line after a dialog of the staff page: it says what the dialog
// kept, and a complaint from before the dialog does not outlive it.

#include "FensterTest.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

const QString ErstAuswaehlen
    = QStringLiteral("Bitte zuerst einen Mitarbeiter in der Liste auswählen");

class StatuszeileDialoge : public FensterTest
{
protected:
    // Clicks `knopf`, works the dialog it opens with `bedienen`, then closes
    // it.
    void MitDialog(const char *knopf, const std::function<void(QDialog &)> &bedienen)
    {
        bool bedient = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            bedienen(*dialog);
            dialog->reject();
            bedient = true;
        });
        Klicke(knopf);
        EXPECT_TRUE(bedient) << knopf;
    }
};

TEST_F(StatuszeileDialoge, ADialogOfTheStaffPageClosedUnchangedLeavesNoComplaintFromBefore)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    for (const char *knopf : { "VertragBtn", "AbwesenheitenBtn" }) {
        SCOPED_TRACE(knopf);
        // Nobody chosen: the line complains. (Should a dialog open all the
        // same, it is closed, so that the test fails instead of waiting.)
        Element<QListWidget>("MitLBox")->setCurrentRow(-1);
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        Klicke(knopf);
        QCoreApplication::processEvents();
        ASSERT_EQ(Status(), ErstAuswaehlen);
        WaehleZeile(1);
        MitDialog(knopf, [](QDialog &) {});
        EXPECT_EQ(Status(), QString());
    }
}

TEST_F(StatuszeileDialoge, AContractEnteredInTheDialogIsNamedInTheStatusLine)
{
    DreiMitarbeiter("mit.dat");
    Starten();
    WaehleZeile(1);
    MitDialog("VertragBtn", [](QDialog &dialog) {
        auto *eintragen = dialog.findChild<QPushButton *>(QStringLiteral("HinzufuegenBtn"));
        ASSERT_NE(eintragen, nullptr);
        QTest::mouseClick(eintragen, Qt::LeftButton);
    });
    EXPECT_EQ(Status(), QStringLiteral("Verträge von Huber, Karl gespeichert"));
}

} // namespace
