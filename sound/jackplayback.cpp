// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jackplayback.h"

#include <jack/jack.h>

#include <QLibrary>

namespace {

template <typename Function>
Function* resolveJack(const char* name) {
    // QLibrary::resolve loads libjack by name and major version 0 and returns null when the
    // library or the symbol cannot be found.
    return reinterpret_cast<Function*>(QLibrary::resolve(QStringLiteral("jack"), 0, name));
}

}  // namespace

bool jackHasPlaybackPorts() {
    auto clientOpen = resolveJack<decltype(jack_client_open)>("jack_client_open");
    auto clientClose = resolveJack<decltype(jack_client_close)>("jack_client_close");
    auto getPorts = resolveJack<decltype(jack_get_ports)>("jack_get_ports");
    auto freePorts = resolveJack<decltype(jack_free)>("jack_free");
    // Without libjack, or with any of the four missing, the answer is no playback ports.
    if (!clientOpen || !clientClose || !getPorts || !freePorts)
        return false;
    // JackNoStartServer only joins a server that already runs; with none, the open fails and the
    // answer is false.
    jack_client_t* client = clientOpen("Klangvik-ports", JackNoStartServer, nullptr);
    if (!client)
        return false;
    const char** ports =
        getPorts(client, nullptr, JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput | JackPortIsPhysical);
    const bool found = ports && ports[0];
    // The list belongs to libjack and is given back through jack_free before the client closes.
    if (ports)
        freePorts(ports);
    clientClose(client);
    return found;
}
