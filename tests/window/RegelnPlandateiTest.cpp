// The rules live in the plan file: what the command line sets is what
// "Regeln…" shows, and what the dialog sets is what the command line
// prints.

#include "FensterTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QTimer>

#include <cstdio>

namespace
{

// The command line's output in the test's folder.
std::string Personalplan(const std::string &argumente)
{
    std::string text;
    // The shell splits `argumente` at its spaces, so one string can carry several options. Only
    // standard output comes back through the pipe.
    std::FILE *lauf = ::popen((std::string(PERSONALPLAN) + " " + argumente).c_str(), "r");
    if (lauf == nullptr)
        return text;
    char puffer[512];
    std::size_t gelesen = 0;
    // A read may stop short of 512 bytes and adds no terminating zero, so exactly the count read
    // is appended; a count of 0 ends the loop.
    while ((gelesen = std::fread(puffer, 1, sizeof puffer, lauf)) > 0)
        text.append(puffer, gelesen);
    // Waits for the command to end, so whatever it writes is complete before the test goes on. A
    // non-zero exit status fails the test and names the arguments.
    EXPECT_EQ(::pclose(lauf), 0) << argumente;
    return text;
}

// Opens "Regeln…", hands the dialog to `tun` and closes it with `ok`.
void Regeln(FensterTest &test, const std::function<void(QDialog &)> &tun, bool ok)
{
    bool gesehen = false;
    // Armed before the menu command, because the modal dialog runs its own event loop and `Menue`
    // does not return until it is closed. The timer fires inside that loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        gesehen = true;
        tun(*dialog);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
    test.Menue("Regeln1");
    // Without this check a dialog that never opened would go unnoticed, since the expectations in
    // `tun` would simply not run.
    EXPECT_TRUE(gesehen);
}

template <typename W> W *Im(QDialog &dialog, const char *name)
{
    W *w = dialog.findChild<W *>(QString::fromLatin1(name));
    // The ASSERT macros need a function returning void, so the failure is recorded and the null
    // pointer still returned. A control of the right name but another type counts as missing too.
    if (w == nullptr)
        ADD_FAILURE() << "no control " << name;
    return w;
}

TEST_F(FensterTest, RulesSetOnTheCommandLineAreWhatRegelnShows)
{
    // Runs before `Starten`, so the window finds the rules already set. Numbers take a decimal
    // comma here: `12,5` must show as 12.5.
    Personalplan("--regel ruhezeit=12,5 --regel pausen=aus --regel wochenzeit=40 "
                 "--regel ruhezeit_beim_planen=an --regel zeitgrenze=30 --regel ueber_soll=1,5");
    Starten();
    Regeln(
        *this,
        [](QDialog &dialog) {
            EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "MindestRuhezeitEdt")->value(), 12.5);
            // `tageszeit` was not given above, so this expects its default to survive the setting
            // of other rules.
            EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "HoechstTageszeitEdt")->value(), 10.0);
            EXPECT_FALSE(Im<QCheckBox>(dialog, "PausePruefenBox")->isChecked());
            EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "HoechstWochenzeitEdt")->value(), 40.0);
            EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "ErlaubtUeberSollEdt")->value(), 1.5);
            EXPECT_TRUE(Im<QCheckBox>(dialog, "RuhezeitEinhaltenBox")->isChecked());
            EXPECT_EQ(Im<QDoubleSpinBox>(dialog, "OptimierSekundenEdt")->value(), 30.0);
        },
        false);
}

TEST_F(FensterTest, RulesSetInRegelnAreWhatTheCommandLinePrints)
{
    Starten();
    Regeln(
        *this,
        [](QDialog &dialog) {
            Im<QDoubleSpinBox>(dialog, "HoechstTageszeitEdt")->setValue(9.5);
            Im<QDoubleSpinBox>(dialog, "MindestPauseEdt")->setValue(0.75);
        },
        true);
    // The window is still open, so accepting the dialog must already have stored the rules. Only
    // `tageszeit=9,5` and `pause_mindestens=0,75` come from the dialog; the rest pins each default
    // and the order of the lines, so a new rule or default changes this text.
    EXPECT_EQ(Personalplan("--regeln"),
        "ruhezeit=11\ntageszeit=9,5\npausen=an\npause_nach=6\npause_mindestens=0,75\n"
        "pause_kurz_ab=6\npause_kurz=0,5\npause_lang_ab=9\npause_lang=1\nwochenzeit=48\n"
        "ueber_soll=0\neinsaetze_am_tag=2\nmindesteinsatz=3\n"
        "jugend_tag=an\njugend_tag_hoechstens=8\njugend_woche=an\njugend_woche_hoechstens=40\n"
        "jugend_pausen=an\njugend_pause_kurz_ab=4,5\njugend_pause_kurz=0,5\njugend_pause_lang_ab=6\n"
        "jugend_pause_lang=1\njugend_am_stueck=an\njugend_am_stueck_hoechstens=4,5\n"
        "jugend_ruhezeit=an\njugend_ruhezeit_mindestens=12\njugend_arbeitstage=an\n"
        "jugend_arbeitstage_hoechstens=5\njugend_ab=an\njugend_ab_uhr=6\njugend_bis=an\n"
        "jugend_bis_uhr=20\njugend_gaststaette=aus\njugend_gaststaette_bis_uhr=22\n"
        "minijob_grenze=an\n"
        "ruhezeit_beim_planen=aus\n"
        "zeitgrenze=10\n");
}

} // namespace
