// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of the files kept beside the history under libFuzzer: any
// bytes, read as a choices file and as a rounds file. Besides crashes,
// undefined behaviour and slow inputs, it stops when choices read do not come
// back the same through the writer, and when a round mark read does not.
#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "choicesfile.h"
#include "historyrounds.h"

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "saved choices reader fault: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const ChoicesRead read = parseChoices(bytes);
    const ChoicesRead again = parseChoices(formatChoices(read.choices));
    if (!(again.choices == read.choices) || !again.problem.isEmpty())
        fault("choices that do not come back through the writer");

    for (const RoundMark& mark : parseRoundLines(bytes)) {
        const std::vector<RoundMark> back = parseRoundLines(formatRoundLine(mark));
        if (back.size() != 1 || back[0].firstMs != mark.firstMs || back[0].lastMs != mark.lastMs)
            fault("a round mark that does not come back through the writer");
    }
    return 0;
}
