#include "midiinput.h"

#include <QCoreApplication>
#include <QLibrary>

#include "midiports.h"

MidiInput::MidiInput(QObject* parent) : QObject(parent) {
    m_rescan.setInterval(RescanMilliseconds);
    connect(&m_rescan, &QTimer::timeout, this, &MidiInput::TimerRescan_Timer);
}

// The ports close first: no RtMidi thread calls into this object afterwards.
MidiInput::~MidiInput() = default;

void MidiInput::start() {
    if (m_ports)
        return;
    // The module stays loaded for the rest of the run.
    QLibrary module(QCoreApplication::applicationDirPath() + '/' + MidiModuleName);
    const auto open = reinterpret_cast<OpenMidiPorts>(module.resolve(OpenMidiPortsSymbol));
    if (!open)
        return;
    m_ports.reset(open([this](MidiNoteEvent event) {
        QMetaObject::invokeMethod(
            this,
            [this, event] {
                if (event.kind == MidiNoteEvent::Kind::Press)
                    emit notePressed(event.note);
                else
                    emit noteReleased(event.note);
            },
            Qt::QueuedConnection);
    }));
    if (m_ports)
        m_rescan.start();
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
}
