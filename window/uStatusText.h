#pragma once

#include <QLabel>

// The text of the status line. A long text (a deep file path) is shortened in
// the middle to the width the line has, the whole text is the tool tip; the
// line never asks for more room, so no text can widen the window.
class TStatusText : public QLabel
{
    Q_OBJECT

public:
    explicit TStatusText(QWidget *eltern);

    // `mehr`, when given, is a second line of the tool tip: what the line
    // has no room for.
    void Setzen(const QString &text, const QString &mehr = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *ereignis) override;

private:
    void Kuerzen();

    QString Voll_;
};
