// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tray.h"

#include "motion.h"

TrayAction trayAction(double x, bool mainHidden) {
    switch (roundHalfEven(x)) {
        case TrayMessage::LeftButtonUp:
            return mainHidden ? TrayAction::Restore : TrayAction::Nothing;
        case TrayMessage::RightButtonDown:
            return mainHidden ? TrayAction::Restore : TrayAction::PopUpMenu;
        default:
            return TrayAction::Nothing;
    }
}
