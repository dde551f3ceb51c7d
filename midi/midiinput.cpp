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
    if (m_opening.valid() || m_ports)
        return;
    // With no MIDI system on the machine the libraries stay unloaded; the
    // rescan looks again for one that starts later.
    m_rescan.start();
    if (!midiSystemPresent()) {
        QMetaObject::invokeMethod(this, &MidiInput::ready, Qt::QueuedConnection);
        return;
    }
    open();
}

void MidiInput::open() {
    const QString modulePath = QCoreApplication::applicationDirPath() + '/' + MidiModuleName;
    const MidiPorts::NoteSink sink = [this](MidiNoteEvent event) {
        QMetaObject::invokeMethod(
            this,
            [this, event] {
                if (event.kind == MidiNoteEvent::Kind::Press)
                    emit notePressed(event.note);
                else
                    emit noteReleased(event.note);
            },
            Qt::QueuedConnection);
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
    if (!m_ports)
        m_rescan.stop();
    emit ready();
}

QStringList MidiInput::connectedSources() const {
    QStringList names;
    if (m_ports)
        for (const std::string& name : m_ports->connectedSources())
            names.append(QString::fromStdString(name));
    return names;
}

void MidiInput::TimerRescan_Timer() {
    if (m_ports)
        m_ports->rescan();
    else if (!m_opening.valid() && midiSystemPresent())
        open();
}
