#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// Controls sit at absolute positions within their parent, as the window was
// designed; these helpers keep the page builders short.

template <typename W, typename... Argumente>
W *Erzeuge(QWidget *eltern, const char *name, QRect geometrie, Argumente &&...argumente)
{
    auto *w = new W(std::forward<Argumente>(argumente)..., eltern);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometrie);
    return w;
}

// A raised panel with a centred caption, as a label in front of an edit field.
QLabel *ErzeugePanel(QWidget *eltern, const char *name, const QString &text, QRect geometrie);
// A label as wide as its text.
QLabel *ErzeugeLabel(QWidget *eltern, const char *name, const QString &text, QPoint position);

// Widens every caption-bearing control under wurzel whose text would be cut
// in the current font (the fonts here are wider than the ones the sizes were
// chosen for). Positions stay; nothing is made narrower.
void BeschriftungenEinpassen(QWidget *wurzel);

// A drop-down selector with an edit part that shows `text` and has no item
// selected until one is chosen.
QComboBox *ErzeugeAuswahl(QWidget *eltern, const char *name, QRect geometrie,
    const QStringList &eintraege, const QString &text);
// Typing into a selector's edit part leaves no item selected, while the
// typed text stays as it is.
void KeineAuswahl(QComboBox *auswahl);
