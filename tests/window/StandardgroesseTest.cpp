// What a person reads at the window's default size: the whole text of a
// holiday in the day selector, and every column of the hours page with its
// caption, without scrolling sideways.

#include "AusgabeHilfen.h"
#include "FensterTest.h"

#include "Belegschaft.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace
{

TEST_F(FensterTest, TheDaySelectorShowsAHolidayWhole)
{
    DreiMitarbeiter(verzeichnis.Datei("mit.dat"));
    Starten();
    auto *tage = Element<QComboBox>("TageCombo");
    SeiteZeigen(tage);
    WaehleEintrag("TageCombo", 4);
    ASSERT_EQ(
        tage->currentText(), QStringLiteral("Freitag, 25.12. – 1. Weihnachtstag (geschlossen)"));

    QLineEdit *feld = tage->lineEdit();
    EXPECT_LE(feld->fontMetrics().horizontalAdvance(tage->currentText()),
        feld->contentsRect().width()
            - 2 * feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    // The week bar stands beside it, whole, within the page.
    QWidget *seite = tage->parentWidget();
    for (const char *name : { "VorwocheBtn", "WocheLabel", "FolgewocheBtn", "HeuteBtn" }) {
        SCOPED_TRACE(name);
        QWidget *w = Element<QWidget>(name);
        EXPECT_FALSE(w->geometry().intersects(tage->geometry()));
        EXPECT_LE(w->geometry().right(), seite->width() - 2);
    }
    auto *tagBtn = Element<QPushButton>("TagBtn");
    EXPECT_EQ(tagBtn->text(), QStringLiteral("Tag öffnen"));
    EXPECT_LE(tagBtn->geometry().right(), seite->width() - 2);
    for (const char *name : { "BerechnenBtn", "AktualisierenBtn", "LueckenBtn", "OptimierenBtn",
             "VorwocheUebernehmenBtn" })
        EXPECT_FALSE(Element<QWidget>(name)->geometry().intersects(tagBtn->geometry())) << name;
}

TEST_F(FensterTest, TheHoursPageShowsEveryColumnAndCaptionAtTheDefaultSize)
{
    // Targets no week can meet give figures wider than some captions.
    Belegschaft b;
    for (int i = 0; i < 10; ++i)
        b.Neu("Name" + std::to_string(i), "Eva", i + 1).SetSollstunden(i < 5 ? 99.99 : 13.33);
    b.Speichern("mit.dat");
    Starten();
    Klicke("BerechnenBtn");
    auto *stunden = Element<QTableWidget>("StundenGrid");
    SeiteZeigen(stunden);
    ASSERT_GT(stunden->rowCount(), 0);
    const auto *ansicht = static_cast<const QAbstractItemView *>(stunden);

    EXPECT_EQ(stunden->horizontalScrollBar()->maximum(), 0);
    QHeaderView *kopf = stunden->horizontalHeader();
    EXPECT_LE(kopf->length(), stunden->viewport()->width());
    const QFontMetrics metrik(kopf->font());
    int zahlenbreit = 0;
    for (int spalte = 0; spalte < stunden->columnCount(); ++spalte) {
        const QString text = stunden->horizontalHeaderItem(spalte)->text();
        SCOPED_TRACE(text.toStdString());
        const int breite = kopf->sectionSize(spalte);
        for (const QString &wort : text.split(u' '))
            EXPECT_LT(metrik.horizontalAdvance(wort), breite);
        const QRect umbrochen
            = metrik.boundingRect(QRect(0, 0, breite - 4, 1000), Qt::TextWordWrap, text);
        EXPECT_LE(umbrochen.height(), kopf->height());
        // Each figure of the column in full, as the view measures its cells.
        if (spalte == 0 || spalte + 1 == stunden->columnCount())
            continue;
        EXPECT_LE(ansicht->sizeHintForColumn(spalte), breite);
        if (ansicht->sizeHintForColumn(spalte) > kopf->sectionSizeHint(spalte))
            ++zahlenbreit;
    }
    // Some column is as wide as its figures, not its caption.
    EXPECT_GT(zahlenbreit, 0);
}

} // namespace
