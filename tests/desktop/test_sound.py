# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the piano keys sound on a real X desktop, heard through a PulseAudio
server of the test's own: nothing before "&Ljud", the key's pitch while it is
on, nothing again once it is off; and a key clicked after the server died."""

import os
import statistics
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from harness import (GREEN, WHITE, Desktop, DesktopTest, Klangvik, stays, wait_until,
                     white_key_centre, white_key_of_step)

PULSE_NULL_SINK = Path(__file__).with_name("pulse_null_sink")
RATE = 44100
A4_KEY = 16  # white key k has pitch code k + 3; A4 is code 19


def fundamental(samples, lowest=200, highest=1000):
    """The pitch of a steady tone by YIN: the first lag whose normalised
    difference dips below a threshold; None when the window is not periodic."""
    min_lag, max_lag = RATE // highest, RATE // lowest + 1
    window = len(samples) - max_lag - 1
    cmnd, running = [1.0] * (max_lag + 2), 0.0
    for lag in range(1, max_lag + 2):
        total = sum((samples[i] - samples[i + lag]) ** 2 for i in range(window))
        running += total
        cmnd[lag] = total * lag / running if running > 0 else 1.0
    best = next((lag for lag in range(min_lag, max_lag + 1) if cmnd[lag] < 0.15), None)
    if best is None:
        return None
    while best + 1 <= max_lag and cmnd[best + 1] < cmnd[best]:
        best += 1
    a, b, c = cmnd[best - 1], cmnd[best], cmnd[best + 1]
    shift = 0.5 * (a - c) / (a - 2 * b + c) if a - 2 * b + c > 0 else 0
    return RATE / (best + shift)


def median_pitch(samples, windows=5, size=2048):
    """The median pitch of a few windows from the loudest stretch of the recording."""
    loudest = max(range(0, len(samples) - size, size),
                  key=lambda start: sum(abs(s) for s in samples[start:start + size]))
    found = [f for n in range(windows)
             if (f := fundamental(samples[loudest + n * size // 2:loudest + n * size // 2 + size]))]
    return statistics.median(found) if found else None


class PulseServer:
    """A private PulseAudio server with a null sink; ended by its pid."""

    def __enter__(self):
        self.dir = tempfile.TemporaryDirectory(prefix="klangvik-pulse-")
        self.address = subprocess.run([str(PULSE_NULL_SINK), "start", self.dir.name], check=True,
                                      capture_output=True, text=True).stdout.strip()
        return self

    def __exit__(self, *exc):
        self.stop()
        self.dir.cleanup()

    def stop(self):
        subprocess.run([str(PULSE_NULL_SINK), "stop", self.dir.name], stderr=subprocess.DEVNULL)

    def record(self, action, seconds):
        """Records the sink's monitor while action runs and for seconds after
        it began; returns the samples, mono."""
        with tempfile.TemporaryFile() as out:
            parec = subprocess.Popen(
                ["parec", f"--server={self.address}", "--device=klangvik_sink.monitor", "--raw",
                 "--format=float32le", f"--rate={RATE}", "--channels=1", "--latency-msec=10"],
                stdout=out, stderr=subprocess.DEVNULL)
            try:
                # parec takes most of a second before its first samples
                wait_until(lambda: os.fstat(out.fileno()).st_size > 0, 10, "parec to record")
                started = time.monotonic()
                action()
                time.sleep(max(0.0, seconds - (time.monotonic() - started)))
            finally:
                parec.terminate()
                parec.wait(5)
            out.seek(0)
            data = out.read()
        return struct.unpack(f"<{len(data) // 4}f", data[:len(data) // 4 * 4])


class Sound(DesktopTest):
    def test_keys_silent_before_ljud_in_tune_while_on_silent_after(self):
        program = self.program()
        with PulseServer() as pulse, Desktop() as desktop:
            desktop.env["PULSE_SERVER"] = pulse.address
            with Klangvik(desktop, program) as app:
                main, keyboard = app.wait_opened()
                x, y = app.at(keyboard, 24 + 24 * A4_KEY + 12, 24 + 80)

                def hold_a4():
                    desktop.xdotool("mousemove", x, y, "mousedown", 1, "sleep", "0.8",
                                    "mouseup", 1)

                before = pulse.record(hold_a4, 1.5)
                self.assertTrue(before, "nothing recorded")
                self.assertEqual(max(map(abs, before)), 0.0, "a key sounded before \"&Ljud\"")

                app.choose("l")
                during = pulse.record(hold_a4, 1.5)
                pitch = median_pitch(during)
                self.assertIsNotNone(pitch, "no steady tone while sound was on")
                self.assertAlmostEqual(pitch / 440.0, 1.0, delta=0.01, msg=f"{pitch:.1f} Hz")

                app.choose("l")
                after = pulse.record(hold_a4, 1.5)
                self.assertEqual(max(map(abs, after)), 0.0, "a key sounded after \"&Ljud\" was off")
                self.assertNotIn("fluidsynth", app.output().lower())

    def test_key_clicked_after_the_server_died_answers_then_the_box_tells(self):
        program = self.program()
        with PulseServer() as pulse, Desktop() as desktop:
            desktop.env["PULSE_SERVER"] = pulse.address
            with Klangvik(desktop, program) as app:
                main, keyboard = app.wait_opened()
                app.choose("l")
                pulse.stop()
                time.sleep(1)  # the output counts as stopped after half a second

                step = app.note_steps(desktop.grab(), main)[0]
                key = white_key_of_step(step)
                self.assertEqual(app.white_key_colour(keyboard, key), WHITE)
                desktop.xdotool("mousemove", *app.at(keyboard, *white_key_centre(key)),
                                "mousedown", 1)
                try:
                    self.assertTrue(stays(lambda: app.named("Ljud") is None, 0.5),
                                    "the box opened while the button was down")
                finally:
                    desktop.xdotool("mouseup", 1)
                wait_until(lambda: app.named("Ljud"), 10, "the Ljud box")
                desktop.key("Return")
                wait_until(lambda: not app.named("Ljud"), 10, "the Ljud box to close")
                self.assertEqual(app.note_colours(main, [step])[0], GREEN, "no answer")
                self.assertEqual(app.white_key_colour(keyboard, key), WHITE, "the key stayed down")


if __name__ == "__main__":
    unittest.main()
