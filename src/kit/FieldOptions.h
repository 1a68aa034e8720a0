// Options of one run of the one-line field editor, given with the call.
#pragma once

namespace kit {

struct FieldOptions {
  bool forceUpper = false;        // letters become capitals as they are typed
  bool firstKeyReplaces = false;  // a character typed first replaces the text
  bool cursorAtStart = false;     // editing starts on the first character (else behind the text)
  int visibleWidth = 0;           // columns shown; 0: the maximum length
  bool trim = true;               // leading and trailing blanks removed on accept
  bool mouse = true;              // right button cancels, left button accepts
};

}  // namespace kit
