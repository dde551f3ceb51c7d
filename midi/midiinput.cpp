// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midiinput.h"

#include <QCoreApplication>
#include <QLibrary>

#include "midiports.h"
#include "midisystem.h"

MidiInput::MidiInput(QObject* parent) : QObject(parent) {
    m_rescan.setInterval(RescanMilliseconds);
    connect(&m_rescan, &QTimer::timeout, this, &MidiInput::TimerRescan_Timer);
}

// The ports close, and an opening still under way ends, before the object
// goes: no RtMidi thread calls into it afterwards.
MidiInput::~MidiInput() = default;

void MidiInput::start() {
    if (m_rescan.isActive())
        return;
    m_rescan.start();
    openSystems(midiSystemsSeen());
}

void MidiInput::openSystems(MidiSystemsSeen seen) {
    m_systemsOpened = std::move(seen);
    m_ports.reset();
    // After the keys the closed ports had sent still on their way.
    QMetaObject::invokeMethod(
        this, [this] { emitReleases(m_held.releaseAll()); }, Qt::QueuedConnection);
    // With no MIDI system on the machine the libraries stay unloaded.
    if (m_systemsOpened.empty())
        QMetaObject::invokeMethod(this, &MidiInput::ready, Qt::QueuedConnection);
    else
        open();
}

void MidiInput::open() {
    const QString modulePath = QCoreApplication::applicationDirPath() + '/' + MidiModuleName;
    const MidiPorts::NoteSink sink = [this](MidiNoteEvent event, const std::string& inlet) {
        QMetaObject::invokeMethod(
            this, [this, event, inlet] { receive(event, inlet); }, Qt::QueuedConnection);
    };
    m_opening = std::async(std::launch::async, [this, modulePath, sink] {
        // The module stays loaded for the rest of the run.
        QLibrary module(modulePath);
        const auto open = reinterpret_cast<OpenMidiPorts>(module.resolve(OpenMidiPortsSymbol));
        std::unique_ptr<MidiPorts> ports(open ? open(sink) : nullptr);
        QMetaObject::invokeMethod(this, &MidiInput::adoptPorts, Qt::QueuedConnection);
        return ports;
    });
}

void MidiInput::adoptPorts() {
    m_ports = m_opening.get();
    emit ready();
}

void MidiInput::receive(MidiNoteEvent event, const std::string& inlet) {
    if (event.kind == MidiNoteEvent::Kind::Press) {
        m_held.press(inlet, event.note);
        emit notePressed(event.note);
    } else if (m_held.release(inlet, event.note)) {
        emit noteReleased(event.note);
    }
}

void MidiInput::emitReleases(const std::vector<int>& notes) {
    for (const int note : notes)
        emit noteReleased(note);
}

void MidiInput::releaseAllHeld() {
    emitReleases(m_held.releaseAll());
}

QStringList MidiInput::connectedSources() const {
    QStringList names;
    if (m_ports)
        for (const std::string& name : m_ports->connectedSources())
            names.append(QString::fromStdString(name));
    return names;
}

void MidiInput::TimerRescan_Timer() {
    if (m_opening.valid())
        return;
    MidiSystemsSeen seen = midiSystemsSeen();
    // A MIDI system that started, stopped or started again: the connections
    // to a server that went are dead, so every system is opened afresh.
    if (seen != m_systemsOpened) {
        openSystems(std::move(seen));
    } else if (m_ports) {
        const std::vector<std::string> lost = m_ports->rescan();
        // After the keys the vanished sources had sent still on their way.
        if (!lost.empty())
            QMetaObject::invokeMethod(
                this, [this, lost] { emitReleases(m_held.releaseFrom(lost)); },
                Qt::QueuedConnection);
    }
}
