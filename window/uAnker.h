#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Controls that follow a page's edges when the window is made larger than its
// default size, as anchored controls on a form do: a growing control keeps
// its distance to the right and bottom edges, a control below one moves down
// with its bottom edge. At the default size every control stands exactly
// where it was built.
class TAnker
{
public:
    // Both take the control's present geometry as its place at the default
    // size: register a control once its width is final.
    void Wachsend(QWidget *steuerelement);
    void Mitziehen(QWidget *steuerelement);
    // Moves down as Mitziehen and grows in width as a growing one: a list
    // under a growing list, as wide as that one.
    void MitziehenUndVerbreitern(QWidget *steuerelement);

    // The page is that much larger than at the default size.
    void Anpassen(QSize zuwachs);

private:
    struct Eintrag {
        QWidget *steuerelement;
        QRect basis;
        bool waechst;
        bool verbreitert = false;
    };
    std::vector<Eintrag> Eintraege;
};
