// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fluidsynthlib.h"

#include <optional>

#include "librarymessages.h"
#include "runtimelibrary.h"

namespace {

// Every message of the library would go to stderr; the program reports
// failures in its own words. Its JACK and ALSA outputs print through those
// libraries, which are silenced the same way.
void silenceLog(const FluidSynthApi& api) {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        api.setLogFunction(level, nullptr, nullptr);
    silenceJackAndAlsa();
}

// A JACK server is used when one runs; without one, libjack would start a
// server of its own on the sound card for the program.
void keepJackFromStartingAServer() {
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
}

std::optional<FluidSynthApi> loadApi() {
    RuntimeLibrary library(QStringLiteral("fluidsynth"), 3);
    FluidSynthApi api{};
    library.resolve(api.setLogFunction, "fluid_set_log_function");
    library.resolve(api.newSettings, "new_fluid_settings");
    library.resolve(api.deleteSettings, "delete_fluid_settings");
    library.resolve(api.settingsSetInt, "fluid_settings_setint");
    library.resolve(api.settingsSetNum, "fluid_settings_setnum");
    library.resolve(api.settingsSetStr, "fluid_settings_setstr");
    library.resolve(api.settingsGetNum, "fluid_settings_getnum");
    library.resolve(api.newSynth, "new_fluid_synth");
    library.resolve(api.deleteSynth, "delete_fluid_synth");
    library.resolve(api.sfload, "fluid_synth_sfload");
    library.resolve(api.programChange, "fluid_synth_program_change");
    library.resolve(api.noteOn, "fluid_synth_noteon");
    library.resolve(api.noteOff, "fluid_synth_noteoff");
    library.resolve(api.allSoundsOff, "fluid_synth_all_sounds_off");
    library.resolve(api.activeVoiceCount, "fluid_synth_get_active_voice_count");
    library.resolve(api.writeFloat, "fluid_synth_write_float");
    library.resolve(api.process, "fluid_synth_process");
    library.resolve(api.newAudioDriver, "new_fluid_audio_driver2");
    library.resolve(api.deleteAudioDriver, "delete_fluid_audio_driver");
    if (!library.complete())
        return std::nullopt;
    silenceLog(api);
    keepJackFromStartingAServer();
    return api;
}

}  // namespace

const FluidSynthApi* fluidSynthApi() {
    static const std::optional<FluidSynthApi> api = loadApi();
    return api ? &*api : nullptr;
}
