// Bad numbers typed or pasted into the mask: every command that reads the
// mask names the text in its message and changes nothing, neither the staff
// in memory nor the file.

#include "FensterTest.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace
{

const QString ZehntausendZiffern = QStringLiteral("1234567890").repeated(1000);

struct Eingabe {
    const char *feld;
    QString text;
    // The message of "Eintrag ändern", and of "Neuer Mitarbeiter" where it differs.
    QString meldung;
    QString meldungNeu;
};

QString KeinInteger(const QString &text)
{
    return QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Integerwert.");
}

QString KeinGleitkomma(const QString &text)
{
    return QStringLiteral("'") + text + QStringLiteral("' ist kein gültiger Gleitkommawert.");
}

std::vector<Eingabe> SchlechteEingaben()
{
    std::vector<Eingabe> faelle;
    const QString ganzzahlig[] = {
        QString(), // "Neuer Mitarbeiter" asks for the number instead
        QStringLiteral("   "),
        QStringLiteral("abc"),
        QStringLiteral("12a"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483649"),
        QStringLiteral("$FFFFFFFF"),
        QStringLiteral("0x"),
        ZehntausendZiffern,
    };
    for (const QString &text : ganzzahlig) {
        faelle.push_back({ "PersnrEdt", text, KeinInteger(text),
            text.isEmpty() ? QStringLiteral("Bitte Personalnummber eingeben")
                           : KeinInteger(text) });
    }
    const QString stunden[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral("abc"),
        QStringLiteral("12a"),
        QStringLiteral("$FFFFFFFF"),
        QStringLiteral("0x"),
        ZehntausendZiffern, // beyond any double
        QStringLiteral("x").repeated(10000),
    };
    for (const QString &text : stunden)
        faelle.push_back({ "SollstundenEdt", text, KeinGleitkomma(text), KeinGleitkomma(text) });
    return faelle;
}

class Maskeneingabe : public FensterTest
{
protected:
    // Long texts arrive by pasting, as they would from another program.
    void Setze(const char *feld, const QString &text)
    {
        if (text.size() < 20) {
            Tippe(feld, text);
            return;
        }
        auto *f = Element<QLineEdit>(feld);
        ASSERT_NE(f, nullptr);
        SeiteZeigen(f);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(f->text(), text);
    }

    // The three employees as started with, and the mask of the first.
    void PruefeUnveraendert(const QStringList &zeilen)
    {
        Klicke("LBoxA");
        EXPECT_EQ(Zeilen("MitLBox"), zeilen);
        WaehleZeile(0);
        EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Meier"));
        EXPECT_EQ(Text("PersnrEdt"), QStringLiteral("7"));
        EXPECT_EQ(Text("SollstundenEdt"), QStringLiteral("40"));
        EXPECT_EQ(Text("IststundenEdt"), QStringLiteral("0"));
        EXPECT_TRUE(Angehakt("MontagCbox"));
    }
};

TEST_F(Maskeneingabe, SchlechteZahlenMeldenDenTextUndAendernNichts)
{
    DreiMitarbeiter("mit.dat");
    const std::string datei = DateiLesen("mit.dat");
    Starten();
    const QStringList zeilen = Zeilen("MitLBox");
    ASSERT_EQ(zeilen.size(), 3);

    for (const Eingabe &fall : SchlechteEingaben()) {
        SCOPED_TRACE(std::string(fall.feld) + " '" + fall.text.left(20).toStdString() + "'");

        // Changing the selected employee.
        WaehleZeile(0);
        Tippe("NachnEdt", QStringLiteral("Neumann"));
        Haken("MontagCbox", false);
        Setze(fall.feld, fall.text);
        dialoge.Vergessen();
        Klicke("AendernBtn");
        EXPECT_EQ(dialoge.Texte(), QStringList { fall.meldung });
        EXPECT_EQ(Text(fall.feld), fall.text) << "the input stays for correcting";
        EXPECT_EQ(Status(), QString());
        PruefeUnveraendert(zeilen);

        // A new employee.
        Klicke("InitBtn");
        MaskeAusfuellen(QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("3"));
        Tippe("SollstundenEdt", QStringLiteral("20"));
        Tippe("IststundenEdt", QStringLiteral("0"));
        Setze(fall.feld, fall.text);
        dialoge.Vergessen();
        Klicke("MANeuBtn");
        EXPECT_EQ(dialoge.Texte(), QStringList { fall.meldungNeu });
        EXPECT_EQ(Text("NachnEdt"), QStringLiteral("Neu"));
        EXPECT_EQ(Status(), QString());
        PruefeUnveraendert(zeilen);
    }
    EXPECT_EQ(DateiLesen("mit.dat"), datei);
}

} // namespace
