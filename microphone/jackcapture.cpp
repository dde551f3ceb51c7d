// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jackcapture.h"

#include <jack/jack.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <chrono>
#include <semaphore>

#include "librarymessages.h"
#include "runtimelibrary.h"

namespace {

// The functions of libjack the recording uses.
struct JackApi {
    // As with ALSA, each pointer has the exact type of its libjack declaration.
    decltype(&jack_client_open) clientOpen;
    decltype(&jack_client_close) clientClose;
    decltype(&jack_get_sample_rate) sampleRate;
    decltype(&jack_port_register) portRegister;
    decltype(&jack_port_name) portName;
    decltype(&jack_port_get_buffer) portBuffer;
    decltype(&jack_set_process_callback) setProcessCallback;
    decltype(&jack_on_shutdown) onShutdown;
    decltype(&jack_activate) activate;
    decltype(&jack_get_ports) getPorts;
    decltype(&jack_connect) connect;
    decltype(&jack_free) free;
    decltype(&jack_ringbuffer_create) ringCreate;
    decltype(&jack_ringbuffer_free) ringFree;
    decltype(&jack_ringbuffer_read) ringRead;
    decltype(&jack_ringbuffer_write) ringWrite;
    decltype(&jack_ringbuffer_read_space) ringReadSpace;
};

std::optional<JackApi> loadApi() {
    RuntimeLibrary library(QStringLiteral("jack"), 0);
    JackApi api{};
    library.resolve(api.clientOpen, "jack_client_open");
    library.resolve(api.clientClose, "jack_client_close");
    library.resolve(api.sampleRate, "jack_get_sample_rate");
    library.resolve(api.portRegister, "jack_port_register");
    library.resolve(api.portName, "jack_port_name");
    library.resolve(api.portBuffer, "jack_port_get_buffer");
    library.resolve(api.setProcessCallback, "jack_set_process_callback");
    library.resolve(api.onShutdown, "jack_on_shutdown");
    library.resolve(api.activate, "jack_activate");
    library.resolve(api.getPorts, "jack_get_ports");
    library.resolve(api.connect, "jack_connect");
    library.resolve(api.free, "jack_free");
    library.resolve(api.ringCreate, "jack_ringbuffer_create");
    library.resolve(api.ringFree, "jack_ringbuffer_free");
    library.resolve(api.ringRead, "jack_ringbuffer_read");
    library.resolve(api.ringWrite, "jack_ringbuffer_write");
    library.resolve(api.ringReadSpace, "jack_ringbuffer_read_space");
    // All seventeen functions must resolve, or JACK is treated as absent.
    if (!library.complete())
        return std::nullopt;
    silenceJackAndAlsa();
    return api;
}

const JackApi* jackApi() {
    // The library is loaded at most once, and a failed load is kept too.
    static const std::optional<JackApi> api = loadApi();
    return api ? &*api : nullptr;
}

// JACK's process callback hands the port's samples over through a ring of a
// second's samples; the listening thread waits for them. What does not fit
// while that thread is behind is dropped, never waited for.
class JackCapture : public CaptureStream {
public:
    // The port, ring and callbacks are all set here, before start() activates the client, so
    // process never runs with m_ring or m_port unset.
    JackCapture(const JackApi& api, jack_client_t* client) : m_api(api), m_client(client) {
        m_rate = m_api.sampleRate(m_client);
        // The ring holds one second of mono floats: at 48000 Hz that is 192000 bytes.
        m_ring = m_api.ringCreate(size_t(m_rate) * sizeof(float));
        // A null port is not checked here; start() turns it into a failure before activating.
        m_port =
            m_api.portRegister(m_client, "Klangvik", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
        // `this` is handed to JACK as the callback argument, so the object must stay at one
        // address. Copying is deleted, and it lives behind a unique_ptr.
        m_api.setProcessCallback(m_client, &JackCapture::process, this);
        m_api.onShutdown(m_client, &JackCapture::shutDown, this);
    }
    // The client is closed first, which ends the callbacks, and only then is the ring they write
    // into freed.
    ~JackCapture() override {
        m_api.clientClose(m_client);
        m_api.ringFree(m_ring);
    }
    JackCapture(const JackCapture&) = delete;
    JackCapture& operator=(const JackCapture&) = delete;

    // Starts the recording from the first physical capture port; false when
    // the server has none, or will not connect it.
    bool start() {
        // Activation comes after the callbacks are set, so none of the first periods is missed.
        if (!m_port || m_api.activate(m_client) != 0)
            return false;
        // Physical capture ports are outputs from JACK's side, because they hand samples to
        // clients. The result is a null-terminated array.
        const char** capture = m_api.getPorts(m_client, nullptr, JACK_DEFAULT_AUDIO_TYPE,
                                              JackPortIsOutput | JackPortIsPhysical);
        // Only the first port is connected, because the recording is mono.
        const bool connected = capture && capture[0] &&
                               m_api.connect(m_client, capture[0], m_api.portName(m_port)) == 0;
        // The array is freed whether or not the connection worked.
        if (capture)
            m_api.free(capture);
        return connected;
    }

    double sampleRate() const override { return m_rate; }
    bool read(std::span<float> into) override {
        using namespace std::chrono_literals;
        // This waits until a whole span's bytes are in the ring, so a read never returns a part.
        // For 240 floats (5 ms at 48 kHz) it waits for 960 bytes. Each callback releases the
        // semaphore once, and the 100 ms time-out makes the loop look at the shutdown flag again.
        while (m_api.ringReadSpace(m_ring) < into.size_bytes()) {
            if (m_shutDown)
                return false;
            (void)m_arrived.try_acquire_for(100ms);
        }
        // Exactly the bytes of the span are taken; the rest stays for the next read.
        m_api.ringRead(m_ring, reinterpret_cast<char*>(into.data()), into.size_bytes());
        return true;
    }

private:
    // This runs on JACK's real-time thread. ringWrite copies what fits and returns without
    // waiting, so samples arriving while the ring is full are lost, and its count is ignored.
    static int process(jack_nframes_t frames, void* self) {
        auto* capture = static_cast<JackCapture*>(self);
        const auto* samples =
            static_cast<const char*>(capture->m_api.portBuffer(capture->m_port, frames));
        capture->m_api.ringWrite(capture->m_ring, samples, frames * sizeof(float));
        // One release per period. When the reader is behind, the releases pile up and its later
        // waits return at once.
        capture->m_arrived.release();
        return 0;
    }
    // JACK calls this when the server goes away. The flag is set before the release, so the woken
    // reader sees it and read() returns false, and the inherited trouble() reports Lost.
    static void shutDown(void* self) {
        auto* capture = static_cast<JackCapture*>(self);
        capture->m_shutDown = true;
        capture->m_arrived.release();
    }

    const JackApi& m_api;
    jack_client_t* m_client;
    double m_rate = 0;
    jack_ringbuffer_t* m_ring = nullptr;
    jack_port_t* m_port = nullptr;
    std::counting_semaphore<> m_arrived{0};
    // This is atomic because JACK's thread writes it and the listening thread reads it.
    std::atomic<bool> m_shutDown = false;
};

}  // namespace

// This gives nullopt only when libjack is missing or no server answers. JackNoStartServer stops
// the client from launching a server, so with none running the search goes on to ALSA.
std::optional<CaptureOpening> openJackCapture() {
    const JackApi* api = jackApi();
    if (!api)
        return std::nullopt;
    jack_client_t* client = api->clientOpen("Klangvik", JackNoStartServer, nullptr);
    if (!client)
        return std::nullopt;
    auto capture = std::make_unique<JackCapture>(*api, client);
    // A running server with no physical capture port, or one that refuses the connection, ends the
    // search with NoInput instead of falling back to ALSA. The capture is destroyed on return,
    // which closes the client.
    if (!capture->start())
        return CaptureTrouble::NoInput;
    return capture;
}
