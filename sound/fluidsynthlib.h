// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fluidsynth.h>

// The FluidSynth functions the program uses. The library is opened with
// QLibrary the first time sound is wanted, never linked: it brings some forty
// shared libraries of its own, which a session without sound need not load.
struct FluidSynthApi {
    decltype(&fluid_set_log_function) setLogFunction;
    decltype(&new_fluid_settings) newSettings;
    decltype(&delete_fluid_settings) deleteSettings;
    decltype(&fluid_settings_setint) settingsSetInt;
    decltype(&fluid_settings_setnum) settingsSetNum;
    decltype(&fluid_settings_setstr) settingsSetStr;
    decltype(&fluid_settings_getnum) settingsGetNum;
    decltype(&new_fluid_synth) newSynth;
    decltype(&delete_fluid_synth) deleteSynth;
    decltype(&fluid_synth_sfload) sfload;
    decltype(&fluid_synth_program_change) programChange;
    decltype(&fluid_synth_noteon) noteOn;
    decltype(&fluid_synth_noteoff) noteOff;
    decltype(&fluid_synth_all_sounds_off) allSoundsOff;
    decltype(&fluid_synth_get_active_voice_count) activeVoiceCount;
    decltype(&fluid_synth_write_float) writeFloat;
    decltype(&fluid_synth_process) process;
    decltype(&new_fluid_audio_driver2) newAudioDriver;
    decltype(&delete_fluid_audio_driver) deleteAudioDriver;
};

// Opens libfluidsynth.so.3 on the first call and silences its log. Null when
// the library or one of the functions is missing; the answer is kept.
const FluidSynthApi* fluidSynthApi();
