// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "answering.h"

// Each case changes one thing from a fully opened window with no box waiting. Designated
// initializers leave every flag that is not named false, so the empty case is a window that has
// not finished opening.
TEST(AnswersAccepted, WhileTheMainWindowStandsStillAndNoBoxWaits) {
    const MainWindowState ready{.opened = true};
    struct Case {
        MainWindowState window;
        bool modalBoxOpen;
        bool expected;
    };
    const Case cases[] = {
        {ready, false, true},
        {ready, true, false},
        {{}, false, false},  // still opening
        {{.opened = true, .hidden = true}, false, false},
        {{.opened = true, .sliding = true}, false, false},
        {{.opened = true, .closing = true}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answersAccepted(c.window, c.modalBoxOpen), c.expected)
            << "opened " << c.window.opened << ", hidden " << c.window.hidden << ", sliding "
            << c.window.sliding << ", closing " << c.window.closing << ", box " << c.modalBoxOpen;
}
