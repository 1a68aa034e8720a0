// A file chosen in the file selector or typed in its name window.
#pragma once

#include <string>

namespace kestrel {

struct FileSelection {
  // As the sysop sees it: in capitals, without the extension in menu mode,
  // with the listed directory in front when that is not the current one.
  std::string name;
  // The file itself: the same place, with the extension and the host's own
  // spelling of the name, so that what is opened is what was chosen.
  std::string path;
};

}  // namespace kestrel
