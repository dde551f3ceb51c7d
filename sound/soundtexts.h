// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// What the "Ljud" box says when sound cannot be had, or cannot be heard.
namespace soundtexts {

inline const QString BoxTitle = QStringLiteral("Ljud");
inline const QString NoLibrary =
    QStringLiteral("Ljudet kunde inte slås på: FluidSynth-biblioteket saknas.");
// %1: the SoundFont files looked for
inline const QString NoSoundFont =
    QStringLiteral("Ljudet kunde inte slås på: ingen SoundFont-fil hittades (%1).");
// %1: the SoundFont file
inline const QString BadSoundFont =
    QStringLiteral("Ljudet kunde inte slås på: SoundFont-filen %1 gick inte att läsa.");
inline const QString NoOutput =
    QStringLiteral("Ljudet kunde inte slås på: ingen ljudutgång hittades.");
inline const QString OutputLost = QStringLiteral(
    "Ljudet stängdes av: ljudutgången slutade fungera och gick inte att öppna igen.");
// Sound is on, through a JACK server with no playback ports to connect it to.
inline QString jackWithoutPlayback() {
    return QCoreApplication::translate(
        "soundtexts",
        "Ljudet går till JACK, men där finns inga uppspelningsportar att ansluta det till, "
        "så ingenting hörs. Anslut utgångarna från fluidsynth själv, till exempel i en "
        "patchbay.");
}

}  // namespace soundtexts
