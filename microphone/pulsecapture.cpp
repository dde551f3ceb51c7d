// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pulsecapture.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "runtimelibrary.h"

namespace {

// The functions of PulseAudio's simple API the recording uses; the library
// is opened the first time the microphone is wanted, never linked.
struct PulseSimpleApi {
    decltype(&pa_simple_new) newStream;
    decltype(&pa_simple_read) read;
    decltype(&pa_simple_free) free;
};

std::optional<PulseSimpleApi> loadApi() {
    RuntimeLibrary library(QStringLiteral("pulse-simple"), 0);
    PulseSimpleApi api{};
    library.resolve(api.newStream, "pa_simple_new");
    library.resolve(api.read, "pa_simple_read");
    library.resolve(api.free, "pa_simple_free");
    if (!library.complete())
        return std::nullopt;
    return api;
}

const PulseSimpleApi* pulseSimpleApi() {
    static const std::optional<PulseSimpleApi> api = loadApi();
    return api ? &*api : nullptr;
}

// Whether a server runs for this session. Asked before connecting, since
// connecting with none running would start a PulseAudio server of its own,
// which takes the sound card from a JACK or ALSA setup.
bool serverRuns() {
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/pulse/native"));
}

constexpr int SampleRate = 48000;

class PulseCapture : public CaptureStream {
public:
    PulseCapture(const PulseSimpleApi& api, pa_simple* stream) : m_api(api), m_stream(stream) {}
    ~PulseCapture() override { m_api.free(m_stream); }

    double sampleRate() const override { return SampleRate; }
    bool read(std::span<float> into) override {
        int error = 0;
        return m_api.read(m_stream, into.data(), into.size_bytes(), &error) == 0;
    }

private:
    const PulseSimpleApi& m_api;
    pa_simple* m_stream;
};

}  // namespace

std::optional<CaptureOpening> openPulseCapture() {
    const PulseSimpleApi* api = pulseSimpleApi();
    if (!api || !serverRuns())
        return std::nullopt;
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, SampleRate, 1};
    // Fragments of 10 ms: shorter ones come late and short from a busy server.
    const uint32_t fragment = SampleRate / 100 * sizeof(float);
    const pa_buffer_attr buffering{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
                                   fragment};
    int error = 0;
    pa_simple* stream = api->newStream(nullptr, "Klangvik", PA_STREAM_RECORD, nullptr, "Mikrofon",
                                       &format, nullptr, &buffering, &error);
    if (!stream) {
        switch (error) {
            case PA_ERR_CONNECTIONREFUSED:
            case PA_ERR_INVALIDSERVER:
                return std::nullopt;
            case PA_ERR_ACCESS:
            case PA_ERR_AUTHKEY:
                return CaptureTrouble::Refused;
            default:
                return CaptureTrouble::NoInput;
        }
    }
    return std::make_unique<PulseCapture>(*api, stream);
}
