#pragma once

#include <QTableWidget>

class QTableView;

// The plan grid. Its first columns (the time and the block number) are fixed:
// they stay at the left while the workplace columns scroll past beneath them,
// as the header row stays at the top. A second view of the same cells, laid
// over the left edge, shows them; it scrolls up and down with the grid and
// takes over its row heights and the widths of those columns.
class TPlanGitter : public QTableWidget
{
    Q_OBJECT

public:
    TPlanGitter(int festeSpalten, QWidget *eltern);

    void scrollTo(const QModelIndex &index, ScrollHint hinweis = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent *ereignis) override;
    void updateGeometries() override;

private:
    // The width the fixed columns cover at the left of the cells.
    int FesteBreite() const;
    void Platzieren();
    void SpaltenEingefuegt(int erste, int letzte);

    const int FesteSpaltenAnzahl;
    QTableView *FesteSpalten = nullptr;
};
