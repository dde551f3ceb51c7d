// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <array>

#include "choices.h"
#include "exercise.h"

// The user's choices: the instrument, the clef, the signs, the key, the
// pitch bands, the neck's orientation and whether the chord viewer, the sound
// and the microphone are
// wanted. The main window's menu marks and band boxes show exactly these;
// whoever acts on a choice listens here.
class Options : public QObject {
    Q_OBJECT
public:
    Instrument instrument() const { return m_instrument; }
    ClefMode clef() const { return m_clef; }
    bool sharps() const { return m_sharps; }
    bool flats() const { return m_flats; }
    // The key of the exercise; while a random key is wanted, the one drawn
    // for the exercise under way.
    Key key() const { return m_key; }
    bool randomKey() const { return m_randomKey; }
    bool bandChecked(int band) const { return m_bandChecked[band]; }
    bool bandShown(int band) const { return m_bandShown[band]; }
    bool neckRotated() const { return m_neckRotated; }
    bool chordViewerWanted() const { return m_chordViewerWanted; }
    bool soundWanted() const { return m_soundWanted; }
    bool microphoneWanted() const { return m_microphoneWanted; }
    // The additions: the statistics window, the saved history and the
    // practice of weak notes.
    bool statisticsWanted() const { return m_statisticsWanted; }
    bool savingWanted() const { return m_savingWanted; }
    bool weakNotesWanted() const { return m_weakNotesWanted; }
    // What a new exercise draws from.
    DrawRules drawRules() const;

    // An instrument chosen, again or anew: where it shows no signs they are
    // turned off; every band is checked again, and the band below the
    // guitar's range is hidden for the guitar and shown for the piano.
    void chooseInstrument(Instrument instrument);
    // A clef chosen, again or anew.
    void chooseClef(ClefMode clef);
    void setSharps(bool on);
    void setFlats(bool on);
    // A key chosen, again or anew: no longer a random one.
    void chooseKey(Key key);
    // A random key, or the key drawn last kept, chosen.
    void setRandomKey(bool on);
    // The key of a new exercise, drawn from the fifteen while a random key is
    // wanted; else the key stays.
    void drawKey(const RandomSource& random);
    // A band cannot be unchecked when it is the last shown band checked.
    void setBandChecked(int band, bool checked);
    void setNeckRotated(bool rotated);
    void setChordViewerWanted(bool wanted);
    void setSoundWanted(bool wanted);
    void setMicrophoneWanted(bool wanted);
    void setStatisticsWanted(bool wanted);
    void setSavingWanted(bool wanted);
    void setWeakNotesWanted(bool wanted);

signals:
    // Choosing counts even when the choice stays the same: it starts a new
    // exercise.
    void instrumentChosen(Instrument previous);
    void clefChosen();
    void signsChanged();
    void keyChosen();
    // A random key drawn for a new exercise.
    void keyDrawn();
    // Checked or shown bands changed; also when a band refused to be unchecked.
    void bandsChanged();
    void neckRotatedChanged(bool rotated);
    void chordViewerWantedChanged(bool wanted);
    void soundWantedChanged(bool wanted);
    void microphoneWantedChanged(bool wanted);
    void statisticsWantedChanged(bool wanted);
    void savingWantedChanged(bool wanted);
    void weakNotesWantedChanged(bool wanted);

private:
    // Sets a wish and tells of it only when it changes.
    void setWanted(bool& wish, bool wanted, void (Options::*changed)(bool));

    Instrument m_instrument = Instrument::Piano;
    ClefMode m_clef = ClefMode::Both;
    bool m_sharps = false;
    bool m_flats = false;
    Key m_key;
    bool m_randomKey = false;
    std::array<bool, BandCount> m_bandChecked{true, true, true, true, true, true};
    std::array<bool, BandCount> m_bandShown{true, true, true, true, true, true};
    bool m_neckRotated = false;
    bool m_chordViewerWanted = false;
    bool m_soundWanted = false;
    bool m_microphoneWanted = false;
    bool m_statisticsWanted = false;
    bool m_savingWanted = false;
    bool m_weakNotesWanted = false;
};
