// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alsacapture.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <optional>

#include "librarymessages.h"
#include "runtimelibrary.h"

namespace {

// The functions of libasound the recording uses.
struct AlsaApi {
    // Each pointer has the exact type of the libasound declaration, so calls through it are
    // checked against the header, although the library is loaded only at run time.
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_set_params) setParams;
    decltype(&snd_pcm_readi) readi;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_close) close;
};

std::optional<AlsaApi> loadApi() {
    RuntimeLibrary library(QStringLiteral("asound"), 2);
    AlsaApi api{};
    library.resolve(api.open, "snd_pcm_open");
    library.resolve(api.setParams, "snd_pcm_set_params");
    library.resolve(api.readi, "snd_pcm_readi");
    library.resolve(api.recover, "snd_pcm_recover");
    library.resolve(api.close, "snd_pcm_close");
    // All five functions must resolve, or ALSA counts as having no input. The silencing is set up
    // only for a library that is usable.
    if (!library.complete())
        return std::nullopt;
    silenceJackAndAlsa();
    return api;
}

const AlsaApi* alsaApi() {
    // This static is made once, at the first opening. A failed load is kept too, so later openings
    // do not try again.
    static const std::optional<AlsaApi> api = loadApi();
    return api ? &*api : nullptr;
}

// sampleRate() reports this rate. setParams asks for it with resampling allowed, so the samples
// come at this rate.
constexpr unsigned SampleRate = 48000;
// Short enough for a note to be heard as it is struck.
constexpr unsigned LatencyMicroseconds = 20000;

class AlsaCapture : public CaptureStream {
public:
    AlsaCapture(const AlsaApi& api, snd_pcm_t* pcm) : m_api(api), m_pcm(pcm) {}
    ~AlsaCapture() override { m_api.close(m_pcm); }
    AlsaCapture(const AlsaCapture&) = delete;
    AlsaCapture& operator=(const AlsaCapture&) = delete;

    double sampleRate() const override { return SampleRate; }
    // An overrun (the listening thread behind) is recovered from; an
    // unplugged device is not.
    bool read(std::span<float> into) override {
        // readi counts frames, and with one channel each frame is one float, so a short read loops
        // for the rest. recover with silent set to 1 prepares the stream again after an overrun; a
        // negative result ends the recording.
        for (size_t done = 0; done < into.size();) {
            const snd_pcm_sframes_t got =
                m_api.readi(m_pcm, into.data() + done, into.size() - done);
            if (got >= 0)
                done += size_t(got);
            else if (m_api.recover(m_pcm, int(got), 1) < 0)
                return false;
        }
        return true;
    }

private:
    const AlsaApi& m_api;
    snd_pcm_t* m_pcm;
};

}  // namespace

CaptureOpening openAlsaCapture() {
    const AlsaApi* api = alsaApi();
    if (!api)
        return CaptureTrouble::NoInput;
    snd_pcm_t* pcm = nullptr;
    // Mode 0 opens the device blocking, so readi waits for samples as read() must.
    const int opened = api->open(&pcm, "default", SND_PCM_STREAM_CAPTURE, 0);
    // Permission errors become Refused; every other failure means there is no device to record
    // from.
    if (opened < 0)
        return opened == -EACCES || opened == -EPERM ? CaptureTrouble::Refused
                                                     : CaptureTrouble::NoInput;
    // The arguments are float samples, interleaved, one channel, 48 kHz with resampling allowed,
    // and 20 ms latency.
    if (api->setParams(pcm, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SampleRate, 1,
                       LatencyMicroseconds) < 0) {
        // No AlsaCapture owns the handle yet, so it is closed here.
        api->close(pcm);
        return CaptureTrouble::NoInput;
    }
    // From here the AlsaCapture owns the handle and closes it when destroyed. Its reference to the
    // static api stays valid.
    return std::make_unique<AlsaCapture>(*api, pcm);
}
