// SPDX-FileCopyrightText: 2026 Klangvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tray.h"

#include "motion.h"

TrayAction trayAction(double x, MainWindowPlace main) {
    const bool hidden = main == MainWindowPlace::Hidden;
    switch (roundHalfEven(x)) {
        case TrayMessage::LeftButtonUp:
            if (main == MainWindowPlace::Minimised)
                return TrayAction::ShowNormal;
            return hidden ? TrayAction::Restore : TrayAction::Nothing;
        case TrayMessage::RightButtonDown:
            return hidden ? TrayAction::Restore : TrayAction::PopUpMenu;
        default:
            return TrayAction::Nothing;
    }
}
