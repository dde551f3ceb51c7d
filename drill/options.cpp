// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include <algorithm>

#include "arrangement.h"

DrawRules Options::drawRules() const {
    DrawRules rules;
    rules.guitar = m_instrument == Instrument::Guitar;
    rules.sharps = m_sharps;
    rules.flats = m_flats;
    rules.key = m_key;
    rules.bandChecked = m_bandChecked;
    return rules;
}

void Options::chooseInstrument(Instrument instrument) {
    // The previous instrument is kept so instrumentChosen can tell listeners what was left; the
    // signal goes out even when the same instrument is chosen again.
    const Instrument previous = m_instrument;
    m_instrument = instrument;
    const Arrangement shown = arrangementFor(instrument, m_neckRotated);
    // Where the arrangement for this instrument and neck shows no signs menu, both signs are
    // cleared without a signsChanged signal.
    if (!shown.signsMenu) {
        m_sharps = false;
        m_flats = false;
    }
    m_bandChecked.fill(true);
    // Only an arrangement that names a lowest band sets that band's shown and checked marks;
    // otherwise its shown mark keeps its last value while the fill above checks it.
    if (shown.lowestBand) {
        m_bandShown[BandCount - 1] = *shown.lowestBand;
        m_bandChecked[BandCount - 1] = *shown.lowestBand;
    }
    emit instrumentChosen(previous);
}

void Options::chooseClef(ClefMode clef) {
    m_clef = clef;
    emit clefChosen();
}

void Options::setSharps(bool on) {
    m_sharps = on;
    emit signsChanged();
}

void Options::setFlats(bool on) {
    m_flats = on;
    emit signsChanged();
}

void Options::chooseKey(Key key) {
    m_key = key;
    m_randomKey = false;
    emit keyChosen();
}

void Options::setRandomKey(bool on) {
    m_randomKey = on;
    emit keyChosen();
}

void Options::drawKey(const RandomSource& random) {
    if (!m_randomKey)
        return;
    // The draw scaled by KeyCount is truncated; min keeps a draw of 1.0, which would index one
    // past the end, on the last key.
    m_key = keyAt(std::min(int(random() * KeyCount), KeyCount - 1));
    emit keyDrawn();
}

void Options::setBandChecked(int band, bool checked) {
    // The new mark is set first and the whole array tested; if mustStayChecked holds, the band is
    // checked again, and bandsChanged goes out either way so a refused box is redrawn.
    m_bandChecked[band] = checked;
    if (mustStayChecked(m_bandChecked, m_bandShown))
        m_bandChecked[band] = true;
    emit bandsChanged();
}

void Options::setNeckRotated(bool rotated) {
    m_neckRotated = rotated;
    emit neckRotatedChanged(rotated);
}

void Options::setWanted(bool& wish, bool wanted, void (Options::*changed)(bool)) {
    // The same value emits nothing, unlike the other setters here, which always emit.
    if (wanted == wish)
        return;
    wish = wanted;
    emit(this->*changed)(wanted);
}

void Options::setChordViewerWanted(bool wanted) {
    setWanted(m_chordViewerWanted, wanted, &Options::chordViewerWantedChanged);
}

void Options::setSoundWanted(bool wanted) {
    setWanted(m_soundWanted, wanted, &Options::soundWantedChanged);
}

void Options::setMicrophoneWanted(bool wanted) {
    setWanted(m_microphoneWanted, wanted, &Options::microphoneWantedChanged);
}

void Options::setStatisticsWanted(bool wanted) {
    setWanted(m_statisticsWanted, wanted, &Options::statisticsWantedChanged);
}

void Options::setSavingWanted(bool wanted) {
    setWanted(m_savingWanted, wanted, &Options::savingWantedChanged);
}

void Options::setWeakNotesWanted(bool wanted) {
    setWanted(m_weakNotesWanted, wanted, &Options::weakNotesWantedChanged);
}
