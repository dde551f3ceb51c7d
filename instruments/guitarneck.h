#pragma once

#include <QObject>

class FrmHuvud;

// Answers on the guitar neck of the main window: a release of any mouse
// button over a string at a fret of picGitarr(0) or picGitarr(1) is one
// answer. Also turns the neck with "&Rotera gitarr".
class GuitarNeck : public QObject {
    Q_OBJECT
public:
    explicit GuitarNeck(FrmHuvud& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void picGitarr_MouseMove(int picture, QPointF position);
    void picGitarr_MouseUp(int picture, QPointF position);
    void mnuFileRotateGitarr_Click();

    FrmHuvud& m_main;
};
