// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <vector>

#include "audiooutput.h"
#include "notescheduler.h"

// An audio output that records what it is asked to do; the test says whether
// it opens, has stopped and still sounds.
struct RecordingOutput : AudioOutput {
    std::vector<NoteEvent> notes;
    int opens = 0;
    int closes = 0;
    bool opened = false;
    // Scripted by the test.
    std::optional<QString> openFailure;
    std::optional<QString> openNotice;
    bool stopped = false;
    bool sounding = false;

    std::optional<QString> open() override {
        if (openFailure)
            return openFailure;
        ++opens;
        opened = true;
        stopped = false;
        return std::nullopt;
    }
    void close() override {
        if (opened)
            ++closes;
        opened = false;
    }
    bool isOpen() const override { return opened; }
    bool hasStopped() const override { return stopped; }
    std::optional<QString> notice() const override { return openNotice; }
    void noteOn(int channel, int note, int) override { notes.push_back({channel, note, true}); }
    void noteOff(int channel, int note) override { notes.push_back({channel, note, false}); }
    bool isSounding() const override { return sounding; }
};

inline void PrintTo(const NoteEvent& e, std::ostream* os) {
    *os << "{channel " << e.channel << ", note " << e.note << (e.on ? ", on}" : ", off}");
}
