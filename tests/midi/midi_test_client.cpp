// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A MIDI keyboard for tests: offers an output port and plays what stdin says.
//
//   midi_test_client <client name> [jack|alsa]
//
// Prints "ready" once the port "<client name>:out" is there, then reads lines
// "on <note> [velocity]", "off <note>" and "quit" (or end of input).
#include <RtMidi.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr unsigned char NoteOn = 0x90;
constexpr unsigned char NoteOff = 0x80;
constexpr int DefaultVelocity = 100;

bool play(RtMidiOut& out, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    int note = -1;
    int velocity = DefaultVelocity;
    words >> command >> note;
    if (command == "on")
        words >> velocity;
    if ((command != "on" && command != "off") || note < 0 || note > 127 || velocity < 0 ||
        velocity > 127)
        return false;
    std::vector<unsigned char> message{command == "on" ? NoteOn : NoteOff,
                                       static_cast<unsigned char>(note),
                                       static_cast<unsigned char>(velocity)};
    out.sendMessage(&message);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: midi_test_client <client name> [jack|alsa]\n";
        return 2;
    }
    try {
        const RtMidi::Api api = RtMidi::getCompiledApiByName(argc == 3 ? argv[2] : "jack");
        RtMidiOut out(api, argv[1]);
        out.openVirtualPort("out");
        std::cout << "ready" << std::endl;
        for (std::string line; std::getline(std::cin, line) && line != "quit";) {
            if (!play(out, line))
                std::cerr << "midi_test_client: not understood: " << line << '\n';
        }
    } catch (const RtMidiError& error) {
        std::cerr << "midi_test_client: " << error.getMessage() << '\n';
        return 1;
    }
    return 0;
}
