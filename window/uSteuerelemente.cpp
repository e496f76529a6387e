#include "uSteuerelemente.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

QLabel *ErzeugePanel(QWidget *eltern, const char *name, const QString &text, QRect geometrie)
{
    auto *panel = Erzeuge<QLabel>(eltern, name, geometrie, text);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

QLabel *ErzeugeLabel(QWidget *eltern, const char *name, const QString &text, QPoint position)
{
    auto *label = Erzeuge<QLabel>(eltern, name, QRect(position, QSize(1, 1)), text);
    label->adjustSize();
    return label;
}

namespace
{

QString OhneKuerzel(QString text)
{
    // "&&" is a literal ampersand; a single "&" only marks the mnemonic.
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(u'&');
    text.replace(QChar(0x1), u'&');
    return text;
}

int NoetigeBreite(QWidget *w)
{
    if (auto *knopf = qobject_cast<QPushButton *>(w)) {
        const int rahmen
            = knopf->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, knopf);
        // The caption is centred inside the frame; keep a little air on both sides.
        return knopf->fontMetrics().horizontalAdvance(OhneKuerzel(knopf->text())) + 2 * rahmen + 4;
    }
    if (qobject_cast<QCheckBox *>(w))
        return w->sizeHint().width();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text().isEmpty() ? 0 : label->sizeHint().width();
    if (auto *gruppe = qobject_cast<QGroupBox *>(w)) {
        // The title sits on the frame, indented from its left edge.
        return gruppe->fontMetrics().horizontalAdvance(gruppe->title()) + 16;
    }
    return 0;
}

} // namespace

void BeschriftungenEinpassen(QWidget *wurzel)
{
    const QList<QWidget *> alle = wurzel->findChildren<QWidget *>();
    for (QWidget *w : alle) {
        const int noetig = NoetigeBreite(w);
        if (noetig > w->width())
            w->resize(noetig, w->height());
    }
    // A group box whose controls grew past its edge grows with them, keeping
    // a margin on the right like the one on the left (at most 8 pixels).
    for (QWidget *w : alle) {
        auto *gruppe = qobject_cast<QGroupBox *>(w);
        if (gruppe == nullptr)
            continue;
        int rechts = 0;
        int links = 8;
        for (QWidget *kind : gruppe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            rechts = std::max(rechts, kind->geometry().right() + 1);
            links = std::min(links, kind->x());
        }
        if (rechts + links > gruppe->width())
            gruppe->resize(rechts + links, gruppe->height());
    }
}

QComboBox *ErzeugeAuswahl(QWidget *eltern, const char *name, QRect geometrie,
    const QStringList &eintraege, const QString &text)
{
    auto *auswahl = Erzeuge<QComboBox>(eltern, name, geometrie);
    auswahl->setEditable(true);
    auswahl->setInsertPolicy(QComboBox::NoInsert);
    // Typing is free text: no completion that would pick an item unasked.
    auswahl->setCompleter(nullptr);
    auswahl->addItems(eintraege);
    auswahl->setCurrentIndex(-1);
    auswahl->setEditText(text);
    return auswahl;
}

void KeineAuswahl(QComboBox *auswahl)
{
    if (auswahl->currentIndex() < 0)
        return;
    QLineEdit *edit = auswahl->lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const QSignalBlocker sperre(auswahl);
    auswahl->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}
