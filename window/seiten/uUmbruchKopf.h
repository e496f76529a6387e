#pragma once

#include <QHeaderView>

// A table's column header that wraps its captions at blanks ("Soll der
// Woche" over two lines), so that narrow number columns keep their full
// names in view; the header grows to the lines its captions need.
class TUmbruchKopf : public QHeaderView
{
    Q_OBJECT

public:
    explicit TUmbruchKopf(QWidget *eltern);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QString Text(int logicalIndex) const;
    // The room a caption takes beside its text: the style's margins.
    int Rand() const;
};
