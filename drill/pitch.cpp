/*
 * Turns pitch codes into letters, sign rules and text, and back: the whole part of a code picks a
 * letter, and any fractional part marks a black key.
 */
#include "pitch.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {
int letterIndex(int wholeCode) {
    // C++ % keeps the dividend's sign, so adding StepsPerOctave and taking % again wraps
    // negatives: -1 gives StepsPerOctave - 1.
    return ((wholeCode % StepsPerOctave) + StepsPerOctave) % StepsPerOctave;
}
}  // namespace

QString NoteLetter(PitchCode code) {
    static const std::array<QString, 7> letters = {"C", "D", "E", "F", "G", "A", "B"};
    // Flooring gives a black key the letter below it: 3.5 takes index 3, F.
    return letters[letterIndex(int(std::floor(code)))];
}

bool letterTakesSharp(int wholeCode) {
    const int letter = letterIndex(wholeCode);
    return letter != 2 && letter != 6;  // E and B have no sharp
}

bool letterTakesFlat(int wholeCode) {
    const int letter = letterIndex(wholeCode);
    return letter != 0 && letter != 3;  // C and F have no flat
}

bool isBlackKey(PitchCode code) {
    return code != std::floor(code);
}

QString pitchCodeText(PitchCode code) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, code);
    // to_chars writes no terminator, so the length comes from result.ptr.
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

std::optional<PitchCode> pitchCodeFromText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    PitchCode code = 0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), code,
                                        std::chars_format::fixed);
    // Fixed format and a full-length match are required: an exponent, trailing text or empty input
    // gives nullopt.
    if (result.ec != std::errc() || result.ptr != bytes.constData() + bytes.size())
        return std::nullopt;
    return code;
}
