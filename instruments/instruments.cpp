#include "instruments.h"

#include "frmhuvud.h"

Instruments::Instruments(FrmHuvud& main, Clock clock)
    : m_main(main), m_piano(main, std::move(clock)), m_noteNames(main), m_neck(main) {
    FrmHuvud::onChosen(m_main.mnuFileInsPiano, [this] { mnuFileInsPiano_Click(); });
    FrmHuvud::onChosen(m_main.mnuFileInsGitarr, [this] { mnuFileInsGitarr_Click(); });
    FrmHuvud::onChosen(m_main.mnuFileInsNotnamn, [this] { mnuFileInsNotnamn_Click(); });
}

void Instruments::showSignsMenu(bool visible) {
    m_main.mnuFileFortecken->menuAction()->setVisible(visible);
}

void Instruments::mnuFileInsPiano_Click() {
    m_main.mnuFileInsPiano->setChecked(true);
    m_main.mnuFileInsGitarr->setChecked(false);
    m_main.mnuFileInsNotnamn->setChecked(false);
    m_main.picGitarr[0]->hide();
    m_main.picGitarr[1]->hide();
    m_main.txtNotnamn->hide();
    m_main.lblSvar->hide();
    showSignsMenu(true);
    m_piano.open(true);
    m_main.Check[5]->show();
    m_main.mnuFileRotateGitarr->setVisible(false);
    m_main.MakeAllChecked();
    m_main.NewExercise();
}

void Instruments::mnuFileInsGitarr_Click() {
    if (m_main.mnuFileInsPiano->isChecked())
        m_piano.startClosing();
    m_main.mnuFileInsPiano->setChecked(false);
    m_main.mnuFileInsGitarr->setChecked(true);
    m_main.mnuFileInsNotnamn->setChecked(false);
    m_main.mnuFileRotateGitarr->setVisible(true);
    m_main.picGitarr[m_main.mnuFileRotateGitarr->isChecked() ? 0 : 1]->show();
    m_main.txtNotnamn->hide();
    m_main.lblSvar->hide();
    showSignsMenu(true);
    m_main.MakeAllChecked();
    // The lowest band lies below the guitar's range.
    m_main.Check[5]->hide();
    m_main.Check[5]->setChecked(false);
    m_main.NewExercise();
}

void Instruments::mnuFileInsNotnamn_Click() {
    if (m_main.mnuFileInsPiano->isChecked())
        m_piano.startClosing();
    m_main.mnuFileInsPiano->setChecked(false);
    m_main.mnuFileInsGitarr->setChecked(false);
    m_main.mnuFileInsNotnamn->setChecked(true);
    m_main.picGitarr[0]->hide();
    m_main.picGitarr[1]->hide();
    // Note names are asked without sharps and flats.
    showSignsMenu(false);
    m_main.mnuFileForteckenKors->setChecked(false);
    m_main.mnuFileForteckenB->setChecked(false);
    m_main.mnuFileRotateGitarr->setVisible(false);
    m_main.MakeAllChecked();
    m_main.NewExercise();
    m_main.lblSvar->show();
    m_main.txtNotnamn->show();
    // Typed letters reach the box at once, even when the command came from
    // outside the main window.
    m_main.activateWindow();
    m_main.txtNotnamn->setFocus();
}
