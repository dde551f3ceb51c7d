# SPDX-FileCopyrightText: 2026 Klangvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A MIDI keyboard playing the drill on a real X desktop: a JACK server on
its dummy driver and the test client midi_test_client as the keyboard."""

import ctypes
import os
import signal
import subprocess
import unittest
from pathlib import Path

from harness import (GREEN, Desktop, DesktopTest, Klangvik, _end, stays, wait_until)

# The MIDI note of each letter's natural, C to B, within an octave.
NATURALS = (0, 2, 4, 5, 7, 9, 11)


def midi_note_of_step(step):
    """The MIDI key of the natural note at a staff step (pitch code 30 - step;
    middle C, code 14, is note 60)."""
    code = 30 - step
    return 12 * (code // 7 + 3) + NATURALS[code % 7]


def _as_a_clean_ending_server():
    """Runs in jackd's child process before it starts. jackd leaves its entry
    in the shared server table (eight places) unless it ends by itself: a
    write to a client that has gone must not kill it (SIGPIPE), and it ends
    with this test even if the test is killed."""
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _end_server(jackd, name):
    """jackd waits 6 s for a client that went away before it can end by
    itself; a server killed sooner keeps its place in the table. A client
    that was killed leaves its semaphore behind."""
    _end(jackd, grace=20)
    for left in Path("/dev/shm").glob(f"jack*_{name}_*"):
        left.unlink(missing_ok=True)


class MidiKeyboard(DesktopTest):
    def test_whole_round_played_on_a_midi_keyboard_ends_in_the_result_box(self):
        program = self.program()
        with Desktop() as desktop:
            # A server of this test's own: libjack finds it by this name.
            server = f"klangvik-desktop-{os.getpid()}"
            desktop.env.update(JACK_DEFAULT_SERVER=server,
                               JACK_NO_AUDIO_RESERVATION="1")
            jackd = client = None
            try:
                jackd = subprocess.Popen(["jackd", "--no-realtime", "-d", "dummy"],
                                         env=desktop.env, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         preexec_fn=_as_a_clean_ending_server)
                waited = subprocess.run(["jack_wait", "--wait", "--timeout", "10"],
                                        env=desktop.env, capture_output=True)
                self.assertEqual(waited.returncode, 0, "jackd did not come up")
                client = subprocess.Popen(
                    [str(Path(program).parent / "midi_test_client"), "Keyboard", "jack"],
                    env=desktop.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                    text=True)
                self.assertEqual(client.stdout.readline().strip(), "ready")

                with Klangvik(desktop, program) as app:
                    main, _ = app.wait_opened()
                    steps = app.note_steps(desktop.grab(), main)

                    def play(note):
                        client.stdin.write(f"on {note}\noff {note}\n")
                        client.stdin.flush()

                    for i, step in enumerate(steps[:-1]):
                        play(midi_note_of_step(step))
                        app.wait_note_colour(main, i, step, GREEN)
                    play(midi_note_of_step(steps[-1]))
                    wait_until(lambda: app.named("Resultat"), 10, "the result box")

                    # The keyboard and then the MIDI system going away leave
                    # the program running.
                    client.stdin.close()
                    _end(client)
                    _end_server(jackd, server)
                    self.assertTrue(stays(lambda: app.process.poll() is None, 2.0),
                                    "the program ended with JACK")
            finally:
                if client:
                    client.stdin.close()
                _end(client)
                _end_server(jackd, server)


if __name__ == "__main__":
    unittest.main()
