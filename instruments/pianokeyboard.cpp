#include "pianokeyboard.h"

#include "frmhuvud.h"

PianoKeyboard::PianoKeyboard(FrmHuvud& main, Clock clock)
    : CompanionSlot(main, [&main, clock = std::move(clock)] { return new FrmKlavier(main, clock); }) {}

void PianoKeyboard::answer(PitchCode key) {
    if (FrmKlavier* keyboard = frmKlavier())
        keyboard->answer(key);
}
