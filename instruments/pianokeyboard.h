#pragma once

#include "companion.h"
#include "frmklavier.h"

class FrmHuvud;

// The piano keyboard window as the rest of the program sees it: loaded when
// it opens, unloaded with all its state when its closing ends.
class PianoKeyboard : public CompanionWindow {
public:
    PianoKeyboard(FrmHuvud& main, Clock clock);
    ~PianoKeyboard() override;
    PianoKeyboard(const PianoKeyboard&) = delete;
    PianoKeyboard& operator=(const PianoKeyboard&) = delete;

    KWindow* window() const override { return m_frmKlavier; }
    FrmKlavier* frmKlavier() const { return m_frmKlavier; }

    // A window that is still closing is kept open and grows back.
    void open(bool ownedByMain) override;
    void startClosing() override;
    void stopOpening() override;
    void unload() override;

private:
    FrmHuvud& m_main;
    Clock m_clock;
    FrmKlavier* m_frmKlavier = nullptr;
};
