// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What the command line asks for. The program has two options of its own;
// Qt takes its options (-platform, -display, ...) when the application starts,
// and any other argument is ignored.
enum class CommandLineRequest { Run, Version, Help };

// The first of --version and --help among the arguments (the program's name
// first, as in argv).
CommandLineRequest commandLineRequest(const QStringList& arguments);

// Where Qt would show the windows.
struct DisplayEnvironment {
    QString platform;        // QT_QPA_PLATFORM; empty for Qt's default (xcb)
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
};

DisplayEnvironment currentDisplayEnvironment();

// The environment variable whose absence leaves the chosen platform without a
// display ("DISPLAY", "WAYLAND_DISPLAY"), or an empty string when there is
// one. A -platform or -display argument counts as Qt counts it.
QString missingDisplay(const QStringList& arguments, const DisplayEnvironment& environment);

// Whether a display server answers at the display named, on the platform
// named ("xcb", "wayland").
using DisplayProbe = std::function<bool(const QString& platform, const QString& display)>;
bool displayAnswers(const QString& platform, const QString& display);

// Why Qt could not show the windows, found before it starts (where it would
// abort): a variable not set (missingDisplay), or the display it would open
// not answering.
struct DisplayTrouble {
    enum class Kind { None, Missing, Unanswered };
    Kind kind = Kind::None;
    QString name;  // the variable not set, or the display that does not answer
};
DisplayTrouble displayTrouble(const QStringList& arguments, const DisplayEnvironment& environment,
                              const DisplayProbe& answers = displayAnswers);

// Prints what the request asks for, or what keeps the windows from the
// display, in the user's language, and gives the exit code. Needs the
// application object.
int answerWithoutWindows(CommandLineRequest request, const DisplayTrouble& trouble);

// Tells on standard error, in the user's language, that on Wayland the
// compositor places the windows and that on XWayland they keep the program's
// own places. Needs the application object.
void tellWaylandPlacement();
