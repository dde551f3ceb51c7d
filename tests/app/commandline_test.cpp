// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <gtest/gtest.h>

namespace {

// One command line, program name first, and the request commandLineRequest is expected to make of
// it.
struct RequestCase {
    QStringList arguments;
    CommandLineRequest expected;
};

// The cases show the expected rule. The program's name is passed over, as are arguments it does
// not know, such as --frobnicate or Qt's -platform with its value. The first --help or --version
// then decides. -version, -h and --Help are taken as neither, so a line with only those gives Run.
TEST(CommandLine, TheFirstOfTheProgramsOptionsCounts) {
    const RequestCase cases[] = {
        {{"klangvik"}, CommandLineRequest::Run},
        {{"klangvik", "--version"}, CommandLineRequest::Version},
        {{"klangvik", "--help"}, CommandLineRequest::Help},
        {{"klangvik", "--help", "--version"}, CommandLineRequest::Help},
        {{"klangvik", "--frobnicate", "--version"}, CommandLineRequest::Version},
        {{"klangvik", "-platform", "offscreen", "--frobnicate", "x"}, CommandLineRequest::Run},
        {{"klangvik", "-version", "-h", "--Help"}, CommandLineRequest::Run},
        // the program's own name says nothing
        {{"--help"}, CommandLineRequest::Run},
    };
    // A failing case is reported with its arguments joined by spaces, so it can be told from the
    // others.
    for (const RequestCase& c : cases)
        EXPECT_EQ(commandLineRequest(c.arguments), c.expected)
            << c.arguments.join(' ').toStdString();
}

// what labels the case in failure output. missing is the name of the variable missingDisplay is
// expected to report, and is empty where nothing should be reported.
struct DisplayCase {
    const char* what;
    QStringList arguments;
    DisplayEnvironment environment;
    const char* missing;
};

// Read from the cases, the environment holds the chosen platform, the X display and the Wayland
// display, in that order. With no platform chosen, X is expected. A list passes when any entry can
// start, and otherwise names the first entry's variable. Options after a colon are ignored, and
// offscreen and minimal need neither display. -platform or --platform overrides the variable,
// -platform with no value is ignored, and -display supplies the X server.
TEST(CommandLine, MissingDisplay) {
    const QStringList plain{"klangvik"};
    const DisplayCase cases[] = {
        {"X11", plain, {"", ":0", ""}, ""},
        {"nothing at all", plain, {"", "", ""}, "DISPLAY"},
        {"Wayland alone: the program asks for xcb", plain, {"xcb", "", "wayland-0"}, "DISPLAY"},
        {"XWayland", plain, {"xcb", ":0", "wayland-0"}, ""},
        {"Wayland chosen", plain, {"wayland", "", "wayland-0"}, ""},
        {"Wayland chosen without a compositor", plain, {"wayland", ":0", ""}, "WAYLAND_DISPLAY"},
        {"offscreen", plain, {"offscreen", "", ""}, ""},
        {"minimal", plain, {"minimal", "", ""}, ""},
        {"a list: the first that can start", plain, {"wayland;xcb", ":0", ""}, ""},
        {"a list where none can", plain, {"wayland;xcb", "", ""}, "WAYLAND_DISPLAY"},
        {"platform options", plain, {"xcb:nograb", ":0", ""}, ""},
        {"-platform over the variable",
         {"klangvik", "-platform", "offscreen"},
         {"xcb", "", ""},
         ""},
        {"--platform too", {"klangvik", "--platform", "xcb"}, {"offscreen", "", ""}, "DISPLAY"},
        {"-display names the X server", {"klangvik", "-display", ":1"}, {"", "", ""}, ""},
        {"-platform without its value", {"klangvik", "-platform"}, {"", "", ""}, "DISPLAY"},
    };
    // The label is streamed rather than the arguments, because most cases share the same plain
    // arguments.
    for (const DisplayCase& c : cases)
        EXPECT_EQ(missingDisplay(c.arguments, c.environment), QString::fromLatin1(c.missing))
            << c.what;
}

// displayTrouble goes further than missingDisplay and asks a probe whether the display answers.
// The probe is passed in, so the test alone decides which displays answer.
TEST(CommandLine, DisplayThatDoesNotAnswer) {
    // The displays that answer here; every other is silent.
    const DisplayProbe probe = [](const QString& platform, const QString& display) {
        // Only X display :0 and Wayland display wayland-0 answer. The :99, :7 and wayland-9 used
        // below are all silent.
        return (platform == "xcb" && display == ":0") ||
               (platform == "wayland" && display == "wayland-0");
    };
    const QStringList plain{"klangvik"};
    // kind is the expected trouble and name what it concerns: the silent display for Unanswered,
    // the variable for Missing. With a list where none answers, the first entry's display is
    // named.
    const struct {
        const char* what;
        QStringList arguments;
        DisplayEnvironment environment;
        DisplayTrouble::Kind kind;
        const char* name;
    } cases[] = {
        {"X11", plain, {"", ":0", ""}, DisplayTrouble::Kind::None, ""},
        {"X11 silent", plain, {"", ":99", ""}, DisplayTrouble::Kind::Unanswered, ":99"},
        {"XWayland silent",
         plain,
         {"xcb", ":99", "wayland-0"},
         DisplayTrouble::Kind::Unanswered,
         ":99"},
        {"-display over the variable",
         {"klangvik", "-display", ":0"},
         {"", ":99", ""},
         DisplayTrouble::Kind::None,
         ""},
        {"-display silent",
         {"klangvik", "-display", ":7"},
         {"", ":0", ""},
         DisplayTrouble::Kind::Unanswered,
         ":7"},
        {"Wayland silent",
         plain,
         {"wayland", "", "wayland-9"},
         DisplayTrouble::Kind::Unanswered,
         "wayland-9"},
        {"a list: Qt goes on to the next",
         plain,
         {"wayland;xcb", ":0", "wayland-9"},
         DisplayTrouble::Kind::None,
         ""},
        {"a list where none answers",
         plain,
         {"wayland;xcb", ":99", "wayland-9"},
         DisplayTrouble::Kind::Unanswered,
         "wayland-9"},
        {"missing comes first", plain, {"", "", ""}, DisplayTrouble::Kind::Missing, "DISPLAY"},
        {"offscreen asks nobody", plain, {"offscreen", ":99", ""}, DisplayTrouble::Kind::None, ""},
    };
    // Kind and name are checked apart, so a right kind with a wrong name fails on its own line.
    for (const auto& c : cases) {
        const DisplayTrouble trouble = displayTrouble(c.arguments, c.environment, probe);
        EXPECT_EQ(trouble.kind, c.kind) << c.what;
        EXPECT_EQ(trouble.name, QString::fromLatin1(c.name)) << c.what;
    }
}

}  // namespace
