// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The microphone with no sound server at all records ALSA's default capture
// device: here one that reads a recording from a file (ALSA's file plugin
// over its null device), set up through ALSA_CONFIG_PATH.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "heardsignal.h"
#include "microphone.h"

namespace {

TEST(AlsaMicrophone, WithNoSoundServerANoteFromTheDefaultCaptureDeviceAnswers) {
    QTemporaryDir dir;
    constexpr double Rate = 48000;
    constexpr int A3 = 57;
    Recording recording;
    recording.addQuiet(2.5, Rate);
    recording.addNote(pluckedTone(220, 0.6, Rate));
    recording.addQuiet(0.5, Rate);
    QFile played(dir.filePath(QStringLiteral("played.raw")));
    ASSERT_TRUE(played.open(QIODevice::WriteOnly));
    played.write(reinterpret_cast<const char*>(recording.samples.data()),
                 qint64(recording.samples.size() * sizeof(float)));
    played.close();
    QFile config(dir.filePath(QStringLiteral("asound.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("pcm.!default { type file slave.pcm { type null } file \"/dev/null\" "
                       "infile \"%1\" format \"raw\" }\n")
            .arg(played.fileName())
            .toUtf8());
    config.close();
    qputenv("ALSA_CONFIG_PATH", config.fileName().toUtf8());
    qputenv("PULSE_SERVER", "unix:/nonexistent/klangvik-test");
    qputenv("JACK_DEFAULT_SERVER", "klangvik-test-none");

    Microphone microphone;
    QSignalSpy began(&microphone, &Microphone::noteBegan);
    ASSERT_EQ(microphone.turnOn(), std::nullopt);
    ASSERT_TRUE(began.wait(5000)) << "the note was not heard";
    EXPECT_EQ(began.takeFirst().at(0).toInt(), A3);
}

}  // namespace
