// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chord file reader under libFuzzer: any bytes, read as the content of a
// chord file. Besides crashes, undefined behaviour and slow inputs (libFuzzer's
// -timeout), it stops on a record that breaks the file format's promises and on
// a reading that needs more heap than twice the input's size.
#include <sanitizer/allocator_interface.h>

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "chordfile.h"

namespace {

// Heap in use while a reading runs, counted by the sanitizer's malloc hooks.
struct HeapMeter {
    bool on = false;
    long long live = 0;
    long long peak = 0;
};
HeapMeter meter;

void onMalloc(const volatile void*, size_t size) {
    if (!meter.on)
        return;
    meter.live += static_cast<long long>(size);
    meter.peak = std::max(meter.peak, meter.live);
}

void onFree(const volatile void* p) {
    if (meter.on && p && __sanitizer_get_ownership(p))
        meter.live -= static_cast<long long>(__sanitizer_get_allocated_size(p));
}

// The text takes two bytes a character, so the bound is twice the input; the
// allowance covers the one name held at a time (at most MaxNameLength
// characters) and the small fixed allocations of any reading.
constexpr long long HeapAllowance = 16 * 1024;

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "chord reader fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    qsizetype records = 0;
    meter = {true, 0, 0};
    const modAckord::ReadStop stop = modAckord::readChordRecords(
        modAckord::decodeChordText(bytes), [&](const QString& name, const QString& fingering) {
            ++records;
            if (fingering.size() != modAckord::FingeringLength)
                fault("a fingering that is not 7 characters");
            for (const QString& field : {name, fingering}) {
                if (field.contains(u'\r') || field.contains(u'\n'))
                    fault("a field that holds a line end");
            }
        });
    meter.on = false;

    if (meter.peak > 2 * static_cast<long long>(size) + HeapAllowance) {
        std::fprintf(stderr, "heap peak %lld bytes for an input of %zu bytes\n", meter.peak, size);
        fault("more heap than twice the input");
    }
    if (records > modAckord::MaxChords)
        fault("more records than the reader allows");
    if (stop.reason != modAckord::ReadStop::AtEnd && stop.line < 1)
        fault("a stop without the line it happened on");
    return 0;
}
