// Waiting for input, in one place: for a key, a click, the buttons to come
// up; and the repaint keys. F12 repaints the whole terminal from the screen
// model wherever Kestrel is and never reaches the program. Ctrl-L repaints
// too, but only where the reader says it has no other use for the key (in
// pull-down menus, in fields, in one-key questions that do not take it).
//
// Every wait first sends the changed cells to the backend. A wait that
// meets a hang-up throws kit::HangUp (kit/Kit.h), and so does every wait
// after it.
#pragma once

#include "kit/Keys.h"

namespace kit {

class Kit;

// What Ctrl-L is to the reader: a key like another, or the repaint key.
enum class CtrlL { Key, Repaints };

// A key is waiting (does not wait).
bool KeyPressed(Kit& kit, CtrlL ctrlL = CtrlL::Key);
// The next key, waiting for it.
Key ReadKey(Kit& kit, CtrlL ctrlL = CtrlL::Key);
// Reads and drops every waiting key.
void DiscardKeys(Kit& kit);

// Blocks until a key is waiting or a mouse report or resize has arrived
// since the last call; returns at once when one already has, after
// reading what else has arrived (mouse reports behind a waiting key).
void WaitForInput(Kit& kit);
// For loops that poll the mouse between keys: waits at most timeoutMs.
void WaitForInputFor(Kit& kit, int timeoutMs);

// Forgets the button presses counted so far, so that no stale click
// reaches the next dialog.
void DrainClicks(Kit& kit);
// Forgets the presses and the releases counted so far.
void ForgetClicks(Kit& kit);
// Letting go of the mouse: waits until the buttons are up, then forgets
// the click, so that a click that ended something does not reach what
// lies beneath. A key that comes while a button is held ends the wait:
// what came with it is read, and a button still down is taken as up (its
// release may never come, and the key must not wait for it).
void WaitForButtonsUp(Kit& kit);

// Waits until a key is waiting or a mouse button is pressed. A key stays to
// be read; a click is used up once the buttons are up again. Presses made
// before the wait are not meant for it.
void WaitForKeyOrClick(Kit& kit);
// The next key, or a click standing for one: the left button as Enter, the
// right one as Esc. For the editors that take a single key.
Key ReadKeyOrClick(Kit& kit);

}  // namespace kit
