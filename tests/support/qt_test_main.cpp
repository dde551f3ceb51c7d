// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a GoogleTest suite inside a QApplication on the offscreen platform,
// so widget tests need no display.
#include <gtest/gtest.h>
#include <QApplication>
#include "fonts.h"
#include "messagebox.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    substituteDesignedFonts();
    // No test may block on a real box; tests that expect one install a recorder.
    setMessageBoxHandler([](QWidget*, const QString& title, const QString& text, MessageIcon) {
        ADD_FAILURE() << "unexpected message box: " << title.toStdString() << ": "
                      << text.toStdString();
    });
    return RUN_ALL_TESTS();
}
