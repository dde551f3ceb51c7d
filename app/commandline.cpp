// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
// Defined only when the XCB header is there; without it, displayAnswers takes every X11 display as
// answering and leaves the verdict to Qt.
#define KLANGVIK_HAVE_XCB 1
#endif

#include "version.h"

namespace {

// The value of a Qt option given as "-name value" or "--name value".
QString qtOption(const QStringList& arguments, const QString& name) {
    // Starting at 1 skips the program's name, and stopping one short keeps a value after the
    // match, so a trailing "-platform" with nothing after it counts as absent; the first match
    // wins, e.g. {"klangvik", "--platform", "wayland"} gives "wayland".
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u'-' + name || arguments[i] == QStringLiteral("--") + name)
            return arguments[i + 1];
    }
    // Empty means not given; callers then fall back to the environment, so an empty value given on
    // the command line counts as not given too.
    return {};
}

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

CommandLineRequest commandLineRequest(const QStringList& arguments) {
    // mid(1) skips the program's name; only exact matches count, and the one met first wins, so
    // "--help --version" gives Help and "--help=x" gives Run.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--version"))
            return CommandLineRequest::Version;
        if (argument == QLatin1String("--help"))
            return CommandLineRequest::Help;
    }
    return CommandLineRequest::Run;
}

DisplayEnvironment currentDisplayEnvironment() {
    // Each field is empty when its variable is unset or empty.
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

namespace {

// The platforms Qt tries, in turn: a list "wayland;xcb" is tried in its
// order, and "name:options" passes options to one.
QStringList platformsTried(const QStringList& arguments, const DisplayEnvironment& environment) {
    // The -platform argument comes first, then QT_QPA_PLATFORM, then xcb.
    QString platforms = qtOption(arguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = environment.platform;
    if (platforms.isEmpty())
        platforms = QStringLiteral("xcb");
    QStringList names;
    // Options after a colon are dropped and empty entries skipped: "wayland-egl:foo;;xcb" gives
    // {"wayland-egl", "xcb"}, and ";" gives an empty list.
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts))
        names.append(platform.section(u':', 0, 0));
    return names;
}

QString x11Display(const QStringList& arguments, const DisplayEnvironment& environment) {
    const QString option = qtOption(arguments, QStringLiteral("display"));
    // A -display argument overrides DISPLAY.
    return option.isEmpty() ? environment.display : option;
}

bool isWayland(const QString& platform) {
    // A prefix match, so "wayland-egl" and similar names count as Wayland.
    return platform.startsWith(QLatin1String("wayland"));
}

// A compositor listens on a socket named by the display, under
// XDG_RUNTIME_DIR unless the name is a path.
bool waylandAnswers(const QString& display) {
    // With XDG_RUNTIME_DIR unset, a relative name becomes a path at the root, such as
    // "/wayland-0".
    const QString path = QDir::isAbsolutePath(display)
                             ? display
                             : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + display;
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // The zeroed address keeps a terminating zero after the copied name, so the name must be
    // shorter than sun_path; a longer one counts as not answering.
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // SOCK_CLOEXEC keeps the probe socket from passing to any child process.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

}  // namespace

QString missingDisplay(const QStringList& arguments, const DisplayEnvironment& environment) {
    const bool x11 = !x11Display(arguments, environment).isEmpty();
    QString missing;
    // Qt tries the platforms in turn, so the first one whose display variable is set, or that
    // needs none, makes the start possible and nothing is missing; e.g. "wayland;xcb" with neither
    // variable set gives "WAYLAND_DISPLAY", and an empty list gives an empty string.
    for (const QString& name : platformsTried(arguments, environment)) {
        QString needed;
        if (name == QLatin1String("xcb") && !x11)
            needed = QStringLiteral("DISPLAY");
        else if (isWayland(name) && environment.waylandDisplay.isEmpty())
            needed = QStringLiteral("WAYLAND_DISPLAY");
        // offscreen, minimal, vnc, eglfs and the like need no display server
        if (needed.isEmpty())
            return {};
        // Only the first platform's missing variable is reported.
        if (missing.isEmpty())
            missing = needed;
    }
    return missing;
}

bool displayAnswers(const QString& platform, const QString& display) {
    if (isWayland(platform))
        return waylandAnswers(display);
#ifdef KLANGVIK_HAVE_XCB
    // xcb_connect hands back a connection object even when it fails; xcb_connection_has_error
    // tells which, and xcb_disconnect frees it either way.
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
#else
    return true;  // Qt will tell
#endif
}

DisplayTrouble displayTrouble(const QStringList& arguments, const DisplayEnvironment& environment,
                              const DisplayProbe& answers) {
    // An unset variable is reported before any display is probed.
    const QString missing = missingDisplay(arguments, environment);
    if (!missing.isEmpty())
        return {DisplayTrouble::Kind::Missing, missing};
    // Qt goes on to the next platform where one does not start.
    DisplayTrouble unanswered;
    // Platforms without a display are passed over; the first display that answers, or any platform
    // that needs no display, means Qt will start; otherwise the first display that did not answer
    // is reported, e.g. "wayland;xcb" with Wayland silent and ":0" answering gives no trouble.
    for (const QString& name : platformsTried(arguments, environment)) {
        QString display;
        if (name == QLatin1String("xcb"))
            display = x11Display(arguments, environment);
        else if (isWayland(name))
            display = environment.waylandDisplay;
        else
            return {};
        if (display.isEmpty())
            continue;
        if (answers(name, display))
            return {};
        if (unanswered.kind == DisplayTrouble::Kind::None)
            unanswered = {DisplayTrouble::Kind::Unanswered, display};
    }
    return unanswered;
}

// Version and help end with code 0; for Run, main calls this only with a trouble set, and the
// program ends with code 1.
int answerWithoutWindows(CommandLineRequest request, const DisplayTrouble& trouble) {
    switch (request) {
        case CommandLineRequest::Version:
            print(stdout, QStringLiteral("Klangvik %1\n").arg(versionText()));
            return 0;
        case CommandLineRequest::Help:
            print(stdout, QCoreApplication::translate(
                              "CommandLine",
                              "Användning: klangvik [--help] [--version] [Qt-flaggor]\n"
                              "Öva notläsning: namnge sexton noter på piano, gitarr eller med "
                              "notnamn.\n"
                              "\n"
                              "  --help     visa den här hjälpen och avsluta\n"
                              "  --version  visa programmets namn och version och avsluta\n"
                              "\n"
                              "Spela på ditt eget instrument: välj Mikrofon i menyn och spela "
                              "noten som\n"
                              "frågas. Ha hörlurar när Ljud är på, så hör mikrofonen bara dig. "
                              "Ställ\n"
                              "ingångsnivån i ljudinställningarna så att nivåmätaren rör sig "
                              "tydligt när\n"
                              "du spelar men knappt alls när det är tyst.\n"
                              "\n"
                              "Mer finns i manualsidan: man klangvik\n"));
            return 0;
        case CommandLineRequest::Run:
            break;
    }
    // An unanswered trouble names the display; a missing one names the variable.
    if (trouble.kind == DisplayTrouble::Kind::Unanswered)
        print(stderr,
              QCoreApplication::translate(
                  "CommandLine", "klangvik: skärmen %1 svarar inte, fönstren kan inte visas\n")
                  .arg(trouble.name));
    else
        print(stderr,
              QCoreApplication::translate(
                  "CommandLine", "klangvik: ingen skärm att visa fönstren på (%1 är inte satt)\n")
                  .arg(trouble.name));
    return 1;
}

// Goes to standard error, so standard output carries only what was asked for.
void tellWaylandPlacement() {
    print(stderr, QCoreApplication::translate(
                      "CommandLine",
                      "klangvik: på Wayland bestämmer kompositorn var fönstren står; med XWayland "
                      "(QT_QPA_PLATFORM=xcb) står de där programmet lägger dem\n"));
}
