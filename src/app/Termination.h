// Every end of Kestrel travels as a Termination to one place, the exit
// handler, which shows the closing screen and gives the exit status.
#pragma once

namespace kestrel {

struct Termination {
  int exitCode = 0;  // 0 orderly; otherwise the error number (1: a missing BBS file)
};

}  // namespace kestrel
