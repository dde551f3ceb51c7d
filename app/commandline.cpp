// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <QCoreApplication>
#include <cstdio>

#include "version.h"

namespace {

// The value of a Qt option given as "-name value" or "--name value".
QString qtOption(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u'-' + name || arguments[i] == QStringLiteral("--") + name)
            return arguments[i + 1];
    }
    return {};
}

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

CommandLineRequest commandLineRequest(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--version"))
            return CommandLineRequest::Version;
        if (argument == QLatin1String("--help"))
            return CommandLineRequest::Help;
    }
    return CommandLineRequest::Run;
}

DisplayEnvironment currentDisplayEnvironment() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QString missingDisplay(const QStringList& arguments, const DisplayEnvironment& environment) {
    QString platforms = qtOption(arguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = environment.platform;
    if (platforms.isEmpty())
        platforms = QStringLiteral("xcb");
    const bool x11 =
        !environment.display.isEmpty() || !qtOption(arguments, QStringLiteral("display")).isEmpty();
    // Qt tries the platforms of a list "wayland;xcb" in turn; "name:options"
    // passes options to one.
    QString missing;
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        const QString name = platform.section(u':', 0, 0);
        QString needed;
        if (name == QLatin1String("xcb") && !x11)
            needed = QStringLiteral("DISPLAY");
        else if (name.startsWith(QLatin1String("wayland")) && environment.waylandDisplay.isEmpty())
            needed = QStringLiteral("WAYLAND_DISPLAY");
        // offscreen, minimal, vnc, eglfs and the like need no display server
        if (needed.isEmpty())
            return {};
        if (missing.isEmpty())
            missing = needed;
    }
    return missing;
}

int answerWithoutWindows(CommandLineRequest request, const QString& missingVariable) {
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
                              "Mer finns i manualsidan: man klangvik\n"));
            return 0;
        case CommandLineRequest::Run:
            break;
    }
    print(stderr,
          QCoreApplication::translate(
              "CommandLine", "klangvik: ingen skärm att visa fönstren på (%1 är inte satt)\n")
              .arg(missingVariable));
    return 1;
}
