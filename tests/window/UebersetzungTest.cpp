// The standard dialogs speak German, like the rest of the window.

#include "FensterTest.h"
#include "uUebersetzung.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Qt's German texts for the length of a test.
class AufDeutsch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture takes ownership of the translator. Dialogs have to be built after this,
        // since Qt looks up their texts while building them.
        uebersetzung_.reset(QtTexteAufDeutsch());
        // A failure here skips the test body, which would otherwise only report untranslated
        // texts.
        ASSERT_NE(uebersetzung_, nullptr)
            << "Qt's German translation is missing (package qt6-translations-l10n)";
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when the pointer is null. The translator is
        // taken out while it still exists, so the next test starts without it.
        if (uebersetzung_)
            QCoreApplication::removeTranslator(uebersetzung_.get());
    }

private:
    std::unique_ptr<QTranslator> uebersetzung_;
};

TEST_F(AufDeutsch, FrageknoepfeSagenJaNeinAbbrechen)
{
    // The delete question and the question on closing.
    QMessageBox frage(QMessageBox::Warning, QString(),
        QStringLiteral("Wollen Sie wirklich löschen ?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    // The ampersand belongs to the text and marks the shortcut letter; Abbrechen has none.
    EXPECT_EQ(frage.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(frage.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(frage.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

TEST_F(AufDeutsch, DateidialogZumLadenIstDeutsch)
{
    QFileDialog dialog;
    // A platform's own dialog has no Qt widgets to search, so the label and the button box below
    // would not be found.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);

    // No title is set here, so this is Qt's default for the open mode.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Öffnen"));
    auto *suchenIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    ASSERT_NE(suchenIn, nullptr);
    EXPECT_EQ(suchenIn->text(), QStringLiteral("Suchen in:"));
    auto *knoepfe = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(knoepfe, nullptr);
    EXPECT_EQ(knoepfe->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Öffnen"));
    EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

} // namespace
