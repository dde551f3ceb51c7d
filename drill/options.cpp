// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include "staff.h"

DrawRules Options::drawRules() const {
    DrawRules rules;
    rules.guitar = m_instrument == Instrument::Guitar;
    rules.sharps = m_sharps;
    rules.flats = m_flats;
    rules.bandChecked = m_bandChecked;
    return rules;
}

void Options::chooseInstrument(Instrument instrument) {
    const Instrument previous = m_instrument;
    m_instrument = instrument;
    const Arrangement shown = arrangementFor(instrument, m_neckRotated);
    if (!shown.signsMenu) {
        m_sharps = false;
        m_flats = false;
    }
    m_bandChecked.fill(true);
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

void Options::setBandChecked(int band, bool checked) {
    m_bandChecked[band] = checked;
    if (mustStayChecked(m_bandChecked, m_bandShown))
        m_bandChecked[band] = true;
    emit bandsChanged();
}

void Options::setNeckRotated(bool rotated) {
    m_neckRotated = rotated;
    emit neckRotatedChanged(rotated);
}

void Options::setChordViewerWanted(bool wanted) {
    if (wanted == m_chordViewerWanted)
        return;
    m_chordViewerWanted = wanted;
    emit chordViewerWantedChanged(wanted);
}

void Options::setSoundWanted(bool wanted) {
    if (wanted == m_soundWanted)
        return;
    m_soundWanted = wanted;
    emit soundWantedChanged(wanted);
}

void Options::setStatisticsWanted(bool wanted) {
    if (wanted == m_statisticsWanted)
        return;
    m_statisticsWanted = wanted;
    emit statisticsWantedChanged(wanted);
}

void Options::setSavingWanted(bool wanted) {
    if (wanted == m_savingWanted)
        return;
    m_savingWanted = wanted;
    emit savingWantedChanged(wanted);
}

void Options::setWeakNotesWanted(bool wanted) {
    if (wanted == m_weakNotesWanted)
        return;
    m_weakNotesWanted = wanted;
    emit weakNotesWantedChanged(wanted);
}
