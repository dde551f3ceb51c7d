// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file reader under libFuzzer: any bytes, read as the content of
// a history file. Besides crashes, undefined behaviour and slow inputs, it
// stops when reading the bytes in two pieces gives other answers than reading
// them whole, when an answer read does not come back the same through the
// writer, and when the answers outnumber the lines the reader makes room for.
#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "historyline.h"

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "history reader fault: %s\n", what);
    std::abort();
}

bool same(const AnswerRecord& a, const AnswerRecord& b) {
    return a.timeMs == b.timeMs && a.readingMs == b.readingMs && a.asked == b.asked &&
           a.askedSign == b.askedSign && a.answered == b.answered && a.typed == b.typed &&
           a.correct == b.correct && a.instrument == b.instrument && a.clef == b.clef &&
           a.noteIndex == b.noteIndex;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    HistoryRead whole;
    if (readHistoryLines(bytes, true, whole) != bytes.size())
        fault("the end of the file left unread");
    if (qsizetype(whole.records.size()) * ShortestHistoryLine > bytes.size())
        fault("an answer in fewer bytes than the shortest line");

    // The same bytes in two pieces, split where the first byte says.
    const qsizetype split = bytes.isEmpty() ? 0 : qsizetype(data[0]) % (bytes.size() + 1);
    HistoryRead pieces;
    QByteArray pending = bytes.first(split).toByteArray();
    pending.remove(0, readHistoryLines(pending, false, pieces));
    pending += bytes.sliced(split);
    if (readHistoryLines(pending, true, pieces) != pending.size())
        fault("the end of the second piece left unread");
    if (pieces.skippedLines != whole.skippedLines || pieces.records.size() != whole.records.size())
        fault("two pieces read otherwise than the whole");

    for (size_t i = 0; i < whole.records.size(); ++i) {
        if (!same(pieces.records[i], whole.records[i]))
            fault("an answer read otherwise in two pieces");
        const auto again = parseHistoryLine(formatHistoryLine(whole.records[i]));
        if (!again || !same(*again, whole.records[i]))
            fault("an answer that does not come back through the writer");
    }
    return 0;
}
