// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// What the "Mikrofon" box says when the microphone cannot be had, in the
// user's language.
namespace microphonetexts {

inline QString BoxTitle() {
    return QCoreApplication::translate("Microphone", "Mikrofon");
}
inline QString NoInput() {
    return QCoreApplication::translate("Microphone",
                                       "Mikrofonen kunde inte slås på: ingen ljudingång hittades.");
}
inline QString Refused() {
    return QCoreApplication::translate(
        "Microphone",
        "Mikrofonen kunde inte slås på: ljudsystemet nekade programmet att spela in.");
}
inline QString InputLost() {
    return QCoreApplication::translate("Microphone",
                                       "Mikrofonen stängdes av: ljudingången slutade fungera.");
}

}  // namespace microphonetexts
