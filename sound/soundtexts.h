// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// What the "Ljud" box says when sound cannot be had, in the user's language.
namespace soundtexts {

inline QString BoxTitle() {
    return QCoreApplication::translate("Sound", "Ljud");
}
inline QString NoLibrary() {
    return QCoreApplication::translate("Sound",
                                       "Ljudet kunde inte slås på: FluidSynth-biblioteket saknas.");
}
// %1: the SoundFont files looked for
inline QString NoSoundFont() {
    return QCoreApplication::translate(
        "Sound", "Ljudet kunde inte slås på: ingen SoundFont-fil hittades (%1).");
}
// %1: the SoundFont file
inline QString BadSoundFont() {
    return QCoreApplication::translate(
        "Sound", "Ljudet kunde inte slås på: SoundFont-filen %1 gick inte att läsa.");
}
inline QString NoOutput() {
    return QCoreApplication::translate("Sound",
                                       "Ljudet kunde inte slås på: ingen ljudutgång hittades.");
}
inline QString OutputLost() {
    return QCoreApplication::translate(
        "Sound", "Ljudet stängdes av: ljudutgången slutade fungera och gick inte att öppna igen.");
}
// Sound is on, through a JACK server with no playback ports to connect it to.
inline QString jackWithoutPlayback() {
    return QCoreApplication::translate(
        "Sound",
        "Ljudet går till JACK, men där finns inga uppspelningsportar att ansluta det till, "
        "så ingenting hörs. Anslut utgångarna från fluidsynth själv, till exempel i en "
        "patchbay.");
}

}  // namespace soundtexts
