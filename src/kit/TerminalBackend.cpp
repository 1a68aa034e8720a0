#include "kit/TerminalBackend.h"

#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>

#include "kit/CellWriter.h"
#if defined(__SANITIZE_ADDRESS__)
#define KESTREL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTREL_SANITIZED 1
#endif
#endif
#if KESTREL_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include "kit/Cp437.h"
#include "kit/FinalScreen.h"

namespace kit {

struct TerminalBackend::Undo {
  std::string bytes;         // what a signal handler writes to undo the mode
  bool restoresTermios;      // and whether it puts the saved tty modes back
  void (TerminalBackend::*orderly)();
};

namespace {

constexpr const char* MouseOnBytes = "\x1b[?1003h\x1b[?1006h";
constexpr const char* MouseOffBytes = "\x1b[?1006l\x1b[?1003l";

// A signal handler can reach nothing but this: a copy of the exit stack as
// plain bytes, the tty modes from before start-up and the wake-up pipe of
// the resize signal. Only one terminal backend is live at a time.
struct EmergencyStep {
  char bytes[160];
  size_t length;
  bool restoresTermios;
};
struct Emergency {
  int fd = -1;
  volatile sig_atomic_t depth = 0;
  EmergencyStep steps[8];
  termios saved{};
  bool haveSaved = false;
  int wakeRead = -1;
  int wakeWrite = -1;
  volatile sig_atomic_t endRequested = 0;  // the ending signal, once asked
  int64_t endRequestedAtMs = 0;
};
Emergency emergency;

// Signals that end the process: the modes are unwound first. SIGINT and
// SIGQUIT come only from outside, since the keyboard is raw.
constexpr int FatalSignals[] = {SIGHUP,  SIGTERM, SIGINT, SIGQUIT, SIGSEGV, SIGABRT,
                                SIGBUS,  SIGFPE,  SIGILL, SIGTRAP, SIGSYS,  SIGXCPU};
struct sigaction previousFatal[std::size(FatalSignals)];
// A hang-up, a request to end, an interrupt or a quit (the last two only
// from outside, by kill) goes through the program, which keeps an unsaved
// menu before it ends: the handler only notes it and wakes the input wait.
// A repeat soon after is the same request (a dropped ssh link brings
// SIGHUP from the kernel and again from the shell); a later one, while
// Kestrel has still not ended, ends it at once as the other fatal signals
// do.
constexpr int EndRequests[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};
bool IsEndRequest(int sig) {
  return std::find(std::begin(EndRequests), std::end(EndRequests), sig) != std::end(EndRequests);
}
constexpr int64_t RepeatWithinMs = 3000;
// A stop from outside would leave the terminal raw with the mouse reporting;
// Ctrl+Z is a key here, so job-control stops are ignored while Kestrel runs.
constexpr int StopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
struct sigaction previousStop[std::size(StopSignals)];
struct sigaction previousWinch;
struct sigaction previousCont;

// Signals that would end Kestrel by default but mean nothing to it: a stray
// SIGUSR1 or SIGALRM, a pipe whose reader went away (the write fails
// instead), a file size limit (the write fails, the save leaves the old
// file). Ignored unless someone (a profiler, say) handles them already;
// child programs start with them at their defaults again.
bool IsIgnoredSignal(int sig) {
  switch (sig) {
    case SIGUSR1: case SIGUSR2: case SIGALRM: case SIGVTALRM: case SIGPROF:
    case SIGPIPE: case SIGIO: case SIGPWR: case SIGXFSZ:
#ifdef SIGSTKFLT
    case SIGSTKFLT:
#endif
      return true;
    default:
      return sig >= SIGRTMIN && sig <= SIGRTMAX;
  }
}
struct sigaction previousIgnored[NSIG];
bool ignoredByUs[NSIG];

void UnwindForSignal() {
  while (emergency.depth > 0) {
    const EmergencyStep& step = emergency.steps[emergency.depth - 1];
    emergency.depth = emergency.depth - 1;
    if (emergency.fd >= 0) {
      ssize_t ignored = write(emergency.fd, step.bytes, step.length);
      (void)ignored;
      if (step.restoresTermios && emergency.haveSaved) tcsetattr(emergency.fd, TCSANOW, &emergency.saved);
    }
  }
  // Also while a child program had the terminal: the modes from before
  // Kestrel started, whatever the child left behind.
  if (emergency.fd >= 0 && emergency.haveSaved) tcsetattr(emergency.fd, TCSANOW, &emergency.saved);
}

// After the terminal is back, a handler that was there before ours (the
// sanitizers' report of a crash) gets its turn; otherwise the default.
void OnFatalSignal(int sig, siginfo_t* info, void* context) {
  UnwindForSignal();
  for (size_t i = 0; i < std::size(FatalSignals); ++i) {
    if (FatalSignals[i] != sig) continue;
    const struct sigaction& before = previousFatal[i];
    if (before.sa_flags & SA_SIGINFO) {
      if (before.sa_sigaction != nullptr && before.sa_sigaction != OnFatalSignal)
        before.sa_sigaction(sig, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
      before.sa_handler(sig);
    }
  }
  signal(sig, SIG_DFL);
  raise(sig);
}

void Wake(char why) {
  int saved = errno;
  if (emergency.wakeWrite >= 0) {
    ssize_t ignored = write(emergency.wakeWrite, &why, 1);
    (void)ignored;
  }
  errno = saved;
}

// clock_gettime, unlike the C++ clocks, may be called in a signal handler.
int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Also outside a handler, for a terminal found gone; the time goes first,
// so that a handler coming in between sees a whole request or none.
void NoteEndRequest(int sig) {
  emergency.endRequestedAtMs = MonotonicMs();
  emergency.endRequested = sig;
}

constexpr char Resized = 'w';
constexpr char Continued = 'c';
constexpr char EndAsked = 'e';
void OnResizeSignal(int) { Wake(Resized); }

void OnEndSignal(int sig, siginfo_t* info, void* context) {
  if (emergency.endRequested == 0) {
    NoteEndRequest(sig);
    Wake(EndAsked);
  } else if (MonotonicMs() - emergency.endRequestedAtMs >= RepeatWithinMs) {
    OnFatalSignal(sig, info, context);
  }
}
// After a stop from outside the shell may have changed the tty modes and
// written over the screen.
void OnContinueSignal(int) { Wake(Continued); }

void InstallSignals() {
  if (emergency.wakeRead < 0) {
    int fds[2];
    if (pipe(fds) == 0) {
      for (int fd : fds) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
      }
      emergency.wakeRead = fds[0];
      emergency.wakeWrite = fds[1];
    }
  }
  emergency.endRequested = 0;
  struct sigaction fatal {};
  fatal.sa_sigaction = OnFatalSignal;
  fatal.sa_flags = SA_SIGINFO;
  sigemptyset(&fatal.sa_mask);
  struct sigaction end = fatal;
  end.sa_sigaction = OnEndSignal;
  for (int sig : EndRequests) sigaddset(&end.sa_mask, sig);  // one request noted at a time
  for (size_t i = 0; i < std::size(FatalSignals); ++i)
    sigaction(FatalSignals[i], IsEndRequest(FatalSignals[i]) ? &end : &fatal, &previousFatal[i]);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (size_t i = 0; i < std::size(StopSignals); ++i) sigaction(StopSignals[i], &ignore, &previousStop[i]);
  for (int sig = 1; sig < NSIG; ++sig) {
    ignoredByUs[sig] = false;
    if (!IsIgnoredSignal(sig) || sigaction(sig, nullptr, &previousIgnored[sig]) != 0) continue;
    bool byDefault = !(previousIgnored[sig].sa_flags & SA_SIGINFO) && previousIgnored[sig].sa_handler == SIG_DFL;
    if (byDefault) ignoredByUs[sig] = sigaction(sig, &ignore, nullptr) == 0;
  }
#if KESTREL_SANITIZED
  // A sanitizer's report ends the process without a signal.
  __sanitizer_set_death_callback(UnwindForSignal);
#endif
  struct sigaction winch {};
  winch.sa_handler = OnResizeSignal;
  sigemptyset(&winch.sa_mask);
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, &previousWinch);
  struct sigaction cont = winch;
  cont.sa_handler = OnContinueSignal;
  sigaction(SIGCONT, &cont, &previousCont);
}

void RestoreSignals() {
  for (size_t i = 0; i < std::size(FatalSignals); ++i) sigaction(FatalSignals[i], &previousFatal[i], nullptr);
  for (size_t i = 0; i < std::size(StopSignals); ++i) sigaction(StopSignals[i], &previousStop[i], nullptr);
  for (int sig = 1; sig < NSIG; ++sig)
    if (ignoredByUs[sig]) sigaction(sig, &previousIgnored[sig], nullptr);
  sigaction(SIGWINCH, &previousWinch, nullptr);
  sigaction(SIGCONT, &previousCont, nullptr);
#if KESTREL_SANITIZED
  __sanitizer_set_death_callback(nullptr);
#endif
}

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// Terminals with 24-bit colours say so in COLORTERM; their terminfo
// entries seldom do.
bool AnnouncesTrueColour(const char* colorTerm) {
  return colorTerm != nullptr && (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0);
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

TerminalBackend::TerminalBackend(TerminalOptions options) : options_(options) {
  ttyFd_ = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (ttyFd_ < 0) throw std::runtime_error("Kestrel needs a terminal (/dev/tty cannot be opened)");
  output_ = fdopen(ttyFd_, "w");
  input_ = fdopen(dup(ttyFd_), "r");
  if (output_ == nullptr || input_ == nullptr) {
    if (input_ != nullptr) fclose(input_);
    if (output_ != nullptr) fclose(output_);
    else close(ttyFd_);
    throw std::runtime_error("the terminal cannot be opened");
  }
  ownStreams_ = true;
  inputFd_ = ttyFd_;
  Open(output_, input_, nullptr);
}

TerminalBackend::TerminalBackend(FILE* output, int inputFd, const std::string& termName,
                                 TerminalOptions options, int columns, int rows)
    : options_(options) {
  output_ = output;
  inputFd_ = inputFd;
  input_ = fdopen(dup(inputFd), "r");
  fixedSize_ = true;
  columns_ = columns;
  rows_ = rows;
  Open(output_, input_, termName.c_str());
}

TerminalBackend::~TerminalBackend() {
  if (!closed_) LeaveModes();
  if (screen_ != nullptr) delscreen(static_cast<SCREEN*>(screen_));
  RestoreSignals();
  emergency.fd = -1;
  if (input_ != nullptr) fclose(input_);
  if (ownStreams_ && output_ != nullptr) fclose(output_);  // closes ttyFd_
}

void TerminalBackend::Open(FILE* output, FILE* input, const char* termName) {
  // Only the character set matters to the terminal; the other categories
  // would each be loaded for nothing.
  setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  const int outFd = fileno(output);
  emergency.fd = outFd;
  emergency.haveSaved = tcgetattr(outFd, &emergency.saved) == 0;
  // Ours first, so ncurses leaves these signals to us.
  InstallSignals();

  SCREEN* sp = newterm(termName, output, input);
  auto refuse = [&](const std::string& why) {
    if (sp != nullptr) {
      endwin();
      delscreen(sp);
    }
    RestoreSignals();
    emergency.fd = -1;
    if (input_ != nullptr) fclose(input_);
    if (ownStreams_ && output_ != nullptr) fclose(output_);
    throw std::runtime_error(why);
  };
  if (sp == nullptr) refuse("the terminal type is not known to terminfo");
  set_term(sp);
  // A terminal that cannot place the cursor (TERM=dumb, a printing
  // terminal) would show an unreadable scroll of cells.
  const char* termVariable = std::getenv("TERM");
  std::string term = termName ? termName : (termVariable ? termVariable : "");
  if (Capability("cup").empty())
    refuse("terminal type '" + term + "' cannot place the cursor, as Kestrel needs");
  screen_ = sp;
  raw();  // no signals, no flow control: Ctrl+C, Ctrl+S, Ctrl+Q, Ctrl+Z are keys
  noecho();
  nonl();  // no CR to LF translation of Enter
  intrflush(stdscr, FALSE);

  const char* noColor = std::getenv("NO_COLOR");
  bool mono = options_.mono || (noColor != nullptr && *noColor != '\0') || !has_colors();
  // Colours are sent by the cell writer; ncurses does none, so its own
  // clearing stays one sequence and it sets up no colour pairs.
  const int colours = mono ? 0 : std::max(tigetnum("colors"), 0);
  if (colours < 8) mono = true;
  palette_ = mono ? Palette::Mono : (colours >= 16 ? Palette::Sixteen : Palette::Eight);
  if (!mono && AnnouncesTrueColour(std::getenv("COLORTERM"))) palette_ = Palette::TrueColour;

  bool reportsMouse = !Capability("kmous").empty();
  for (const char* family : {"xterm", "tmux", "screen", "rxvt"})
    if (term.find(family) != std::string::npos) reportsMouse = true;
  hasMouse_ = !options_.noMouse && reportsMouse;

  // The decoder is built at the first read of input, after the first frame.
  keyRows_ = TerminfoKeySequences([](const char* name) -> const char* {
    const char* value = tigetstr(name);
    return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
  });
  escapeDelayMs_ = EscapeDelayFrom(std::getenv("ESCDELAY"));

  std::array<std::string, 256> glyphs;
  for (int b = 0; b < 256; ++b) {
    char32_t glyph = static_cast<char32_t>(AsciiLookalike(static_cast<uint8_t>(b)));
    if (utf8_) {
      char32_t wide = Cp437ToUnicode(static_cast<uint8_t>(b));
      if (wcwidth(static_cast<wchar_t>(wide)) == 1) glyph = wide;  // a wide or unknown glyph would shift the row
    }
    AppendUtf8(glyphs[b], glyph);
  }
  // Cells go out through our own writer, from terminfo's strings: ncurses'
  // updates send colours as two sequences and reset the look at their end.
  writer_ = std::make_unique<CellWriter>(ReadTerminalCodes(outFd, mono ? 0 : colours), palette_, glyphs);

  // ncurses has switched to the alternate screen and raw mode by now.
  std::string undoBytes = Capability("rmcup") + Capability("cnorm") + Capability("sgr0");
  PushUndo(undoBytes, true, &TerminalBackend::EndCurses);
  if (fixedSize_) resizeterm(rows_, columns_);
  ReadSize();
  EnterModes();
  if (columns_ < ScreenColumns || rows_ < ScreenRows) DrawNotice();
}

void TerminalBackend::EnterModes() {
  refresh();  // sends what ncurses has queued before bytes of our own
  if (hasMouse_) {
    WriteAll(fileno(output_), MouseOnBytes);
    PushUndo(MouseOffBytes, false, &TerminalBackend::MouseOff);
  }
  writer_->Forget();
}

void TerminalBackend::PushUndo(std::string bytes, bool restoresTermios, void (TerminalBackend::*orderly)()) {
  int depth = emergency.depth;
  if (depth < static_cast<int>(std::size(emergency.steps))) {
    EmergencyStep& step = emergency.steps[depth];
    step.length = std::min(bytes.size(), sizeof step.bytes);
    std::memcpy(step.bytes, bytes.data(), step.length);
    step.restoresTermios = restoresTermios;
    emergency.depth = depth + 1;
  }
  undo_.push_back(Undo{std::move(bytes), restoresTermios, orderly});
}

void TerminalBackend::LeaveModes() {
  while (!undo_.empty()) {
    Undo undo = undo_.back();
    undo_.pop_back();
    if (emergency.depth > 0) emergency.depth = emergency.depth - 1;
    (this->*undo.orderly)();
  }
}

void TerminalBackend::EndCurses() {
  LeaveScreen();
  def_prog_mode();
  endwin();
}

void TerminalBackend::MouseOff() {
  WriteAll(fileno(output_), MouseOffBytes);
  DrainInput();
}

// Reports already on their way when reporting went off are read and
// dropped, so none reach the shell or a child program.
void TerminalBackend::DrainInput() {
  if (inputFd_ < 0) return;
  const int64_t until = NowMs() + 200;
  pollfd pfd{inputFd_, POLLIN, 0};
  while (NowMs() < until && poll(&pfd, 1, 30) > 0) {
    char buf[512];
    if (read(inputFd_, buf, sizeof buf) <= 0) break;
  }
}

void TerminalBackend::ReadSize() {
  if (!fixedSize_) {
    winsize ws{};
    if (ioctl(fileno(output_), TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
      resizeterm(ws.ws_row, ws.ws_col);
  }
  columns_ = COLS;
  rows_ = LINES;
  writer_->SetTerminalSize(columns_, rows_);
}

void TerminalBackend::DrawNotice() {
  std::string notice = "Kestrel needs a terminal of at least 80 x 25 (this one is " +
                       std::to_string(columns_) + " x " + std::to_string(rows_) + ").";
  std::string out;
  writer_->Notice(notice, out);
  Send(out);
  noticeWanted_ = false;
}

void TerminalBackend::RedrawAll() {
  if (suspended_ || closed_) return;
  writer_->Forget();
  noticeWanted_ = true;
}

void TerminalBackend::HandleResize(std::vector<InputEvent>& events) {
  ReadSize();
  RedrawAll();
  if (columns_ < ScreenColumns || rows_ < ScreenRows) DrawNotice();
  else if (haveLast_) Draw();
  events.push_back(ResizeEvent{});
}

// Back from a stop: the modes as Kestrel set them, its screen drawn anew.
void TerminalBackend::ReclaimAfterStop() {
  reset_prog_mode();
  std::string modes = Capability("smcup");
  if (hasMouse_) modes += MouseOnBytes;
  Send(modes);
}

void TerminalBackend::Bell() {
  if (suspended_ || closed_) return;
  std::string sound = Capability("bel");  // "bell" is a terminfo macro
  Send(sound.empty() ? std::string("\a") : sound);
}

void TerminalBackend::Send(const std::string& bytes) {
  if (bytes.empty()) return;
  std::fflush(output_);  // whatever ncurses still holds goes first
  WriteAll(fileno(output_), bytes);
}

void TerminalBackend::LeaveScreen() {
  std::string out;
  writer_->Leave(out);
  Send(out);
}

void TerminalBackend::Present(const Screen& screen, const Mouse& mouse) {
  if (suspended_ || closed_) return;
  lastCells_ = screen.Cells();
  if (mouse.Shown() && mouse.Located()) {
    int i = (mouse.Row() - 1) * ScreenColumns + (mouse.Column() - 1);
    lastCells_[i] = mouse.PointerCell(lastCells_[i]);
  }
  lastCursorCol_ = screen.CursorColumn();
  lastCursorRow_ = screen.CursorRow();
  lastCursorVisible_ = screen.GetCursorShape() == CursorShape::Normal &&
                       WholeScreen.Contains(lastCursorCol_, lastCursorRow_);
  haveLast_ = true;
  Draw();
}

void TerminalBackend::Draw() {
  if (columns_ < ScreenColumns || rows_ < ScreenRows) {
    // The notice stays, drawn anew when a repaint (F12) asked for it.
    if (noticeWanted_) DrawNotice();
    return;
  }
  std::string out;
  writer_->Update(lastCells_, lastCursorCol_, lastCursorRow_, lastCursorVisible_, out);
  Send(out);
}

std::vector<InputEvent> TerminalBackend::ReadInput(int timeoutMs) {
  std::vector<InputEvent> events;
  if (closed_) return events;
  if (!decoder_) decoder_ = std::make_unique<KeyDecoder>(keyRows_, escapeDelayMs_, utf8_);
  const int64_t start = NowMs();
  auto endAsked = [&] {
    if (emergency.endRequested == 0) return false;
    events.assign(1, HangUpEvent{emergency.endRequested});
    return true;
  };
  for (;;) {
    if (endAsked()) return events;
    for (InputEvent& e : decoder_->Take()) events.push_back(e);
    if (!events.empty()) return events;
    int64_t now = NowMs();
    int wait = -1;
    if (timeoutMs >= 0) wait = static_cast<int>(std::max<int64_t>(0, start + timeoutMs - now));
    if (auto deadline = decoder_->Deadline()) {
      int untilDeadline = static_cast<int>(std::max<int64_t>(0, *deadline - now));
      wait = wait < 0 ? untilDeadline : std::min(wait, untilDeadline);
    }
    pollfd fds[2] = {{inputEnded_ ? -1 : inputFd_, POLLIN, 0}, {emergency.wakeRead, POLLIN, 0}};
    int ready = poll(fds, 2, wait);
    if (endAsked()) return events;
    if (ready < 0 && errno != EINTR) return events;
    now = NowMs();
    if (ready > 0 && (fds[1].revents & POLLIN)) {
      char buf[64];
      bool continued = false;
      for (ssize_t n; (n = read(emergency.wakeRead, buf, sizeof buf)) > 0;)
        continued = continued || std::memchr(buf, Continued, static_cast<size_t>(n)) != nullptr;
      if (!suspended_) {
        if (continued) ReclaimAfterStop();
        HandleResize(events);
      }
    }
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      char buf[1024];
      ssize_t got = read(inputFd_, buf, sizeof buf);
      if (got > 0) {
        decoder_->Feed(std::string_view(buf, static_cast<size_t>(got)), now);
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        inputEnded_ = true;
        // The terminal has gone away: end as on a hang-up.
        if (ttyFd_ >= 0) {
          NoteEndRequest(SIGHUP);
          endAsked();
          return events;
        }
      }
    }
    decoder_->Tick(now);
    for (InputEvent& e : decoder_->Take()) events.push_back(e);
    if (!events.empty()) return events;
    if (timeoutMs >= 0 && now - start >= timeoutMs) return events;
    if (inputEnded_ && timeoutMs < 0 && emergency.wakeRead < 0) return events;
  }
}

void TerminalBackend::Suspend() {
  if (suspended_ || closed_) return;
  LeaveModes();
  suspended_ = true;
  // The child starts below what Kestrel last showed (the shell's "Type EXIT"
  // line), as it did on the console.
  if (haveLast_) {
    Screen last;
    last.SetCells(lastCells_);
    std::string text = FinalScreenText(last, utf8_, palette_);
    if (ttyFd_ >= 0) {
      size_t done = 0;
      while (done < text.size()) {
        ssize_t n = ::write(ttyFd_, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
      }
    } else {
      std::fwrite(text.data(), 1, text.size(), stdout);
      std::fflush(stdout);
    }
  }
}

void TerminalBackend::Resume() {
  if (!suspended_ || closed_) return;
  suspended_ = false;
  reset_prog_mode();
  clearok(curscr, TRUE);
  std::string undoBytes = Capability("rmcup") + Capability("cnorm") + Capability("sgr0");
  PushUndo(undoBytes, true, &TerminalBackend::EndCurses);
  refresh();  // back on the alternate screen
  ReadSize();
  EnterModes();
  RedrawAll();
  if (columns_ < ScreenColumns || rows_ < ScreenRows) DrawNotice();
  else if (haveLast_) Draw();
}

void TerminalBackend::GiveBack() {
  if (closed_) return;
  LeaveModes();
  closed_ = true;
}

void TerminalBackend::Fault(std::string_view what) { faults_.emplace_back(what); }

void TerminalBackend::TellFaults() {
  for (const std::string& fault : faults_) Backend::Fault(fault);
  faults_.clear();
}

void TerminalBackend::EndBySignal(int sig) {
  GiveBack();
  TellFaults();
  RestoreSignals();
  // An orderly end by a signal whose default leaves a core (SIGQUIT): the
  // core would hold nothing of use, and the menus' text.
  struct rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);  // to a handler from before Kestrel's, if there was one
  signal(sig, SIG_DFL);
  raise(sig);
  _exit(128 + sig);
}

void TerminalBackend::Close(const Screen& finalScreen) {
  if (closed_) return;
  GiveBack();
  std::string text = FinalScreenText(finalScreen, utf8_, palette_);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  TellFaults();
}

}  // namespace kit
