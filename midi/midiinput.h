// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <future>
#include <memory>

#include "heldkeys.h"
#include "midinote.h"
#include "midisystem.h"

class MidiPorts;

// The MIDI keyboards: every source the computer offers, on ALSA and JACK
// (PipeWire included), and the input port "Klangvik" for patchbays. Keys
// arrive as signals on the UI thread. A key held down when its keyboard is
// unplugged or its MIDI system stops is let go then, since its release will
// never come. On JACK, where every keyboard plays into the program's one
// port, a source that goes lets go of all the keys held through that port.
class MidiInput : public QObject {
    Q_OBJECT
public:
    static constexpr int RescanMilliseconds = 2000;

    explicit MidiInput(QObject* parent = nullptr);
    ~MidiInput() override;

    // Call once the first frame is on screen. Loads the MIDI libraries, opens
    // every MIDI system there is and connects its sources, all on a thread of
    // its own (opening JACK alone takes about 100 ms), then emits
    // ready(). Without any MIDI system it says nothing.
    void start();

    // The connected sources, by port name.
    QStringList connectedSources() const;

    // Connects sources that appeared and drops those that vanished, and opens
    // the MIDI systems afresh when one starts, stops or starts again; the
    // rescan timer calls it.
    void TimerRescan_Timer();

    // Lets go of every key held down: each emits noteReleased, and its own
    // release, when it comes, is none.
    void releaseAllHeld();

signals:
    void notePressed(int midiNote);
    void noteReleased(int midiNote);
    // The opening has ended, whether or not any MIDI system opened.
    void ready();

private:
    void openSystems(MidiSystemsSeen seen);
    void open();
    void adoptPorts();
    void receive(MidiNoteEvent event, const std::string& inlet);
    void emitReleases(const std::vector<int>& notes);

    QTimer m_rescan;
    std::future<std::unique_ptr<MidiPorts>> m_opening;
    std::unique_ptr<MidiPorts> m_ports;
    MidiSystemsSeen m_systemsOpened;
    HeldKeys m_held;
};
