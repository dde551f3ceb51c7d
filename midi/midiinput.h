#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <memory>

class MidiPorts;

// The MIDI keyboards: every source the computer offers, on ALSA and JACK
// (PipeWire included), and the input port "Klangvik" for patchbays. Keys
// arrive as signals on the UI thread.
class MidiInput : public QObject {
    Q_OBJECT
public:
    static constexpr int RescanMilliseconds = 2000;

    explicit MidiInput(QObject* parent = nullptr);
    ~MidiInput() override;

    // Call once the first frame is on screen: loads the MIDI libraries, opens
    // every MIDI system there is and connects its sources. Without any, it
    // does nothing and says nothing.
    void start();

    // The connected sources, by port name.
    QStringList connectedSources() const;

    // Connects sources that appeared and drops those that vanished; the
    // rescan timer calls it.
    void TimerRescan_Timer();

signals:
    void notePressed(int midiNote);
    void noteReleased(int midiNote);

private:
    QTimer m_rescan;
    std::unique_ptr<MidiPorts> m_ports;
};
