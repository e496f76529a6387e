/*
 * Records each control's geometry when it is registered and later places it from that record and
 * the page's growth.
 */
#include "uAnker.h"

#include <QWidget>

void TAnker::Wachsend(QWidget *steuerelement)
{
    Eintraege.push_back({ steuerelement, steuerelement->geometry(), true });
}

void TAnker::Mitziehen(QWidget *steuerelement)
{
    Eintraege.push_back({ steuerelement, steuerelement->geometry(), false });
}

void TAnker::MitziehenUndVerbreitern(QWidget *steuerelement)
{
    Eintraege.push_back({ steuerelement, steuerelement->geometry(), false, true });
}

void TAnker::Anpassen(QSize zuwachs)
{
    // Starts from basis and not from the present geometry, so repeated resizing adds up no error:
    // 721x363 grown by 100x50 is 821x413, and zero growth restores it.
    for (const Eintrag &e : Eintraege) {
        if (e.waechst)
            e.steuerelement->setGeometry(e.basis.adjusted(0, 0, zuwachs.width(), zuwachs.height()));
        else if (e.verbreitert)
            e.steuerelement->setGeometry(
                e.basis.translated(0, zuwachs.height()).adjusted(0, 0, zuwachs.width(), 0));
        else
            e.steuerelement->move(e.basis.topLeft() + QPoint(0, zuwachs.height()));
    }
}
