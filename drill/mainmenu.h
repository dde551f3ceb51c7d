// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>

#include "options.h"

#include <QStringList>
#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// A menu's captions with an access letter for those that have none: the
// first letter of each not yet taken in the menu, if one is left.
QStringList withAccessLetters(QStringList captions);

// The pop-up menu that holds every command of the program, as a view of the
// options: its marks show them exactly, and a chosen entry changes them. The
// commands that are not choices are its signals. Every entry and submenu has
// the object name it is known by (mnuFileInsGitarr, ...), so that it can be
// looked up rather than reached through a field.
class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(Options& options, QWidget* parent);

    // The menu itself, also exported by the tray icon.
    QMenu* menu() const { return mnuFile; }

    void popUp(QPoint at);
    // Opened from the keyboard: its first entry active once the menu has the keys.
    void popUpWithFirstEntryActive(QPoint at);

    // Without a chord file the viewer cannot be chosen.
    void setChordViewerAvailable(bool available);
    // Hiding needs a notification area to come back from, and is refused
    // while the window is on its way.
    void setHideAllowed(bool allowed);
    void triggerAbout();
    void triggerExit();

signals:
    // The menu is about to open, however it is opened.
    void opening();
    // The menu or one of its submenus has opened, or the last of them closed.
    void openChanged(bool open);
    void restartChosen();
    void hideChosen();
    void exitChosen();
    void aboutChosen();

private:
    void build(QWidget* parent);
    // The marks and the entries shown as the options stand.
    void showOptions();
    // A menu or submenu closing: the menu stays open while another is shown.
    void menuClosing();
    void activateFirstEntry();

    Options& m_options;
    // Waits for the keys to reach the menu opened from the keyboard.
    QMetaObject::Connection m_keysToMenu;
    QMenu* mnuFile;
    QMenu* mnuFileInstrument;
    QMenu* mnuFileClave;
    QMenu* mnuFileFortecken;
    QMenu* mnuFileTonart;
    QMenu* mnuHelp;
    QAction* mnuFileShowackord;
    QAction* mnuFileInsGitarr;
    QAction* mnuFileInsPiano;
    QAction* mnuFileInsNotnamn;
    QAction* mnuFileClaveBoth;
    QAction* mnuFileClaveGKlav;
    QAction* mnuFileClaveFKlav;
    QAction* mnuFileClaveAlt;
    QAction* mnuFileClaveTenor;
    QAction* mnuFileForteckenKors;
    QAction* mnuFileForteckenB;
    std::array<QAction*, KeyCount> mnuFileTonartKey{};
    QAction* mnuFileTonartSlump;
    QAction* mnuFileRotateGitarr;
    QAction* mnuFileStatistik;
    QAction* mnuFileSpara;
    QAction* mnuFileSvaga;
    QAction* mnuFileLjud;
    QAction* mnuFileMikrofon;
    QAction* mnuFileHide;
    QAction* mnuFileExit;
    QAction* mnuHelpAbout;
};
