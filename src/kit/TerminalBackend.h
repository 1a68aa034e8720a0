// The kit's backend on a real terminal, through ncursesw for output and
// poll/read of the terminal for input.
//
// Running, the terminal is raw (Ctrl+C, Ctrl+Q, Ctrl+S, Ctrl+Z are keys),
// on its alternate screen, and reports the mouse with any-motion tracking in
// SGR form. Every mode switched on pushes its undo on an exit stack, which
// Close, Suspend, the destructor and the crash signals (SIGSEGV, SIGABRT,
// SIGBUS, SIGFPE, ...) unwind in reverse order; a signal then goes to the
// handler that was there before (a sanitizer's report) or takes its default
// course. A hang-up, termination, interrupt or quit (SIGHUP, SIGTERM,
// SIGINT, SIGQUIT; the last two come only by kill, as the keyboard is raw)
// is only noted: the next wait for input reports it as a HangUpEvent, and
// so does a terminal that has gone away, so that the program can keep its
// work before it ends by EndBySignal (which leaves no core). Any of them
// again three seconds or more later, with Kestrel still running, ends it
// at once as a crash signal does. Signals that would
// end Kestrel but mean nothing to it (SIGUSR1, SIGALRM, SIGPIPE, SIGXFSZ,
// ...) are ignored. A terminal type that cannot place the cursor
// (TERM=dumb) is refused as an unknown one is.
//
// Output goes out only for cells that look different from what the
// terminal shows, in the fewest bytes the cell writer finds (CellWriter.h);
// ncurses serves for terminfo and the terminal's set-up. A terminal larger
// than 80 x 25 shows the screen at its top-left corner; a smaller one shows
// a notice until it is resized. A resize, and a continue after a stop
// (SIGCONT, which also sets the modes again), redraw all and are reported
// as a ResizeEvent.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kit/Backend.h"
#include "kit/CellWriter.h"
#include "kit/KeyDecoder.h"
#include "kit/TerminalLook.h"

namespace kit {

struct TerminalOptions {
  bool mono = false;     // --mono
  bool noMouse = false;  // --no-mouse
};

class TerminalBackend : public Backend {
 public:
  // The controlling terminal, opened as /dev/tty so redirected standard
  // streams do no harm. Throws std::runtime_error when there is none.
  explicit TerminalBackend(TerminalOptions options = {});
  // A terminal of the given type behind the given streams, of a fixed size
  // (for measuring what is sent). The streams stay the caller's.
  TerminalBackend(FILE* output, int inputFd, const std::string& termName, TerminalOptions options,
                  int columns = ScreenColumns, int rows = ScreenRows);
  ~TerminalBackend() override;  // unwinds the modes, prints nothing

  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // The orderly end: mouse reporting off, reports still in flight read and
  // dropped, the terminal restored (normal screen, cooked mode), then the
  // final screen (rows up to the last that is not blank, with colours)
  // printed to standard output, and the faults told meanwhile to standard
  // error. Later calls do nothing.
  void Close(const Screen& finalScreen);
  // The terminal given back as Close gives it, with nothing printed.
  void GiveBack();
  // The end after a reported hang-up: the terminal given back, the faults
  // told, then the process ends by the signal as it would have without
  // Kestrel.
  [[noreturn]] void EndBySignal(int sig);

  // Backend
  void Present(const Screen& screen, const Mouse& mouse) override;
  std::vector<InputEvent> ReadInput(int timeoutMs) override;
  bool HasMouse() const override { return hasMouse_; }
  bool Monochrome() const override { return palette_ == Palette::Mono; }
  void Suspend() override;
  void Resume() override;

  // Forgets what the terminal shows: the next Present clears it and sends
  // every cell (after a resize, or when the terminal's content is in doubt).
  void RedrawAll() override;
  void Bell() override;
  // Kept until the terminal is given back: standard error is the screen.
  void Fault(std::string_view what) override;

  bool Utf8() const { return utf8_; }
  Palette GetPalette() const { return palette_; }

 private:
  struct Undo;
  void Open(FILE* output, FILE* input, const char* termName);
  void EnterModes();
  void LeaveModes();
  void PushUndo(std::string bytes, bool restoresTermios, void (TerminalBackend::*orderly)());
  void EndCurses();
  void MouseOff();
  void DrainInput();
  void ReadSize();
  void DrawNotice();
  void Draw();
  void Send(const std::string& bytes);
  void LeaveScreen();
  void HandleResize(std::vector<InputEvent>& events);
  void ReclaimAfterStop();
  void TellFaults();

  TerminalOptions options_;
  int ttyFd_ = -1;          // what we read and write; -1 when not ours
  int inputFd_ = -1;
  FILE* output_ = nullptr;  // ncurses' streams
  FILE* input_ = nullptr;
  bool ownStreams_ = false;
  bool fixedSize_ = false;
  void* screen_ = nullptr;  // ncurses SCREEN
  bool utf8_ = false;
  Palette palette_ = Palette::Mono;
  bool hasMouse_ = false;
  bool closed_ = false;
  bool inputEnded_ = false;
  bool suspended_ = false;
  int columns_ = ScreenColumns;
  int rows_ = ScreenRows;
  std::unique_ptr<KeyDecoder> decoder_;
  std::vector<KeySequence> keyRows_;  // from terminfo, for the decoder
  int escapeDelayMs_ = 0;
  std::vector<Undo> undo_;
  std::unique_ptr<CellWriter> writer_;
  Screen::CellArray lastCells_{};  // the last screen presented, pointer drawn in
  int lastCursorCol_ = 1;
  int lastCursorRow_ = 1;
  bool lastCursorVisible_ = false;
  bool haveLast_ = false;
  bool noticeWanted_ = false;  // a repaint asked while the notice stands
  std::vector<std::string> faults_;
};

}  // namespace kit
