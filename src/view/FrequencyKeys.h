#pragma once

class QKeyEvent;

// The keys the frequency editor takes: digits and "." of the main keyboard
// without Shift, the keypad's digits and decimal point, Backspace, Delete,
// the arrows, Enter, and Ctrl+A/C/V/X. Everything else is swallowed (returns true).
bool swallowFrequencyKey(const QKeyEvent& event);
