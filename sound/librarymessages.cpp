// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "librarymessages.h"

#include <QLibrary>

namespace {

// These handlers drop every message; their signatures match the ones libjack and libasound call.
void ignoreJackMessage(const char*) {}
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceJackAndAlsa() {
    using JackSetMessageFunction = void (*)(void (*)(const char*));
    // Each setter is called only when libjack resolves it, so that both error and info messages go
    // to the empty handler.
    for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
        if (auto set = reinterpret_cast<JackSetMessageFunction>(
                QLibrary::resolve(QStringLiteral("jack"), 0, name)))
            set(ignoreJackMessage);
    }
    using AlsaSetErrorHandler = int (*)(decltype(&ignoreAlsaError));
    // libasound is looked up with major version 2; when it or the function is missing, nothing is
    // set.
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(
            QLibrary::resolve(QStringLiteral("asound"), 2, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}
