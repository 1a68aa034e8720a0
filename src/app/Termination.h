// Every end of Kestrel travels as a Termination to one place, the exit
// handler, which shows the closing screen and gives the exit status.
#pragma once

#include "dos/Errors.h"

namespace kestrel {

struct Termination {
  int exitCode = 0;  // 0 orderly; otherwise the error number (1: a missing BBS file)
};

// Ends Kestrel with the error number of a failed input/output operation.
[[noreturn]] inline void Fail(dos::DosError error) { throw Termination{error.Code()}; }
// Fails when an operation gave an error number other than 0.
inline void Check(dos::DosError error) {
  if (error != dos::Ok) Fail(error);
}

}  // namespace kestrel
