// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fluidsynthlib.h"

#include <QLibrary>
#include <optional>
#include <type_traits>

namespace {

void ignoreJackMessage(const char*) {}
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Every message of the library would go to stderr; the program reports
// failures in its own words. Its JACK and ALSA outputs print through those
// libraries, which are silenced the same way.
void silenceLog(const FluidSynthApi& api) {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        api.setLogFunction(level, nullptr, nullptr);

    using JackSetMessageFunction = void (*)(void (*)(const char*));
    for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
        if (auto set = reinterpret_cast<JackSetMessageFunction>(
                QLibrary::resolve(QStringLiteral("jack"), 0, name)))
            set(ignoreJackMessage);
    }
    using AlsaSetErrorHandler = int (*)(decltype(&ignoreAlsaError));
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(
            QLibrary::resolve(QStringLiteral("asound"), 2, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

// A JACK server is used when one runs; without one, libjack would start a
// server of its own on the sound card for the program.
void keepJackFromStartingAServer() {
    if (!qEnvironmentVariableIsSet("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
}

std::optional<FluidSynthApi> loadApi() {
    QLibrary library(QStringLiteral("fluidsynth"), 3);
    if (!library.load())
        return std::nullopt;
    bool complete = true;
    auto resolve = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        complete = complete && function != nullptr;
    };
    FluidSynthApi api{};
    resolve(api.setLogFunction, "fluid_set_log_function");
    resolve(api.newSettings, "new_fluid_settings");
    resolve(api.deleteSettings, "delete_fluid_settings");
    resolve(api.settingsSetInt, "fluid_settings_setint");
    resolve(api.settingsSetNum, "fluid_settings_setnum");
    resolve(api.settingsSetStr, "fluid_settings_setstr");
    resolve(api.settingsGetNum, "fluid_settings_getnum");
    resolve(api.newSynth, "new_fluid_synth");
    resolve(api.deleteSynth, "delete_fluid_synth");
    resolve(api.sfload, "fluid_synth_sfload");
    resolve(api.programChange, "fluid_synth_program_change");
    resolve(api.noteOn, "fluid_synth_noteon");
    resolve(api.noteOff, "fluid_synth_noteoff");
    resolve(api.allSoundsOff, "fluid_synth_all_sounds_off");
    resolve(api.activeVoiceCount, "fluid_synth_get_active_voice_count");
    resolve(api.writeFloat, "fluid_synth_write_float");
    resolve(api.process, "fluid_synth_process");
    resolve(api.newAudioDriver, "new_fluid_audio_driver2");
    resolve(api.deleteAudioDriver, "delete_fluid_audio_driver");
    if (!complete)
        return std::nullopt;
    silenceLog(api);
    keepJackFromStartingAServer();
    return api;  // the library stays loaded: QLibrary does not unload on destruction
}

}  // namespace

const FluidSynthApi* fluidSynthApi() {
    static const std::optional<FluidSynthApi> api = loadApi();
    return api ? &*api : nullptr;
}
