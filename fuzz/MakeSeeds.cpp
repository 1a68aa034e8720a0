// make_fuzz_seeds SEEDDIR DISPLAYDIR: the starting inputs of every fuzz
// target, one directory each, made from what the repository holds in
// readable form: the demo BBS (its generator), the key table, the help
// images, and the real display files in DISPLAYDIR (given the console
// target's window prefix).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "help/HelpImages.h"
#include "text/ColourFile.h"
#include "menu/MenuText.h"
#include "demo/DemoBbs.h"
#include "dos/Drives.h"
#include "kit/KeyDecoder.h"
#include "menu/MenuRecord.h"

namespace fs = std::filesystem;

namespace {

void WriteSeed(const fs::path& dir, const std::string& name, const std::string& bytes) {
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The console target's first five bytes: the whole screen as the window
// (left 1, top 1, right 80, bottom 25), split seed 0.
const std::string WholeScreenPrefix("\x00\x00\x4f\x18\x00", 5);

// A key decoder input: options (UTF-8, 30 ms) and pieces of [gap][length][bytes].
std::string KeyPieces(const std::vector<std::string>& pieces, int gapMs) {
  std::string out(1, static_cast<char>(1 | (29 << 1)));
  for (const std::string& piece : pieces) {
    out += static_cast<char>(gapMs);
    out += static_cast<char>(std::min<size_t>(piece.size(), 255));
    out += piece.substr(0, 255);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds SEEDDIR DISPLAYDIR\n");
    return 2;
  }
  const fs::path seeds = argv[1], display = argv[2];
  try {
    const fs::path demo = seeds / "demo-bbs";
    fs::remove_all(demo);
    demo::MakeDemoBbs(demo);
    const fs::path home = demo / "RA";
    for (const auto& [target, file] : std::vector<std::pair<std::string, std::string>>{
             {"config_ra", "CONFIG.RA"}, {"messages_ra", "MESSAGES.RA"}, {"files_ra", "FILES.RA"},
             {"limits_ctl", "LIMITS.CTL"}, {"kestrel_ctl", "KESTREL.CTL"}})
      WriteSeed(seeds / target, file, ReadFile(home / file));
    std::string all;
    for (const auto& entry : fs::directory_iterator(home / "MENUS")) {
      std::string bytes = ReadFile(entry.path());
      all += bytes;
      for (const char* target : {"menu_record", "menu_file"}) WriteSeed(seeds / target, entry.path().filename(), bytes);
      // Each menu's text screen as a colour file.
      kestrel::MenuDocument menu;
      kestrel::TextScreen text;
      dos::Drives drives;
      if (kestrel::ReadMenu(drives, "Z:" + entry.path().string(), menu, text) == 0) {
        std::vector<uint8_t> cbt = kestrel::EncodeColourFile(text);
        WriteSeed(seeds / "cbt_file", entry.path().stem().string() + ".CBT", std::string(cbt.begin(), cbt.end()));
      }
    }
    // More records than a menu holds (the header and 50 entries), so that
    // the fuzzers also try the end of the table.
    const size_t many = static_cast<size_t>(kestrel::RecordSize) * (kestrel::MaxEntries + 5);
    while (all.size() < many) all += all;
    for (const char* target : {"menu_record", "menu_file"}) WriteSeed(seeds / target, "MANY.MNU", all.substr(0, many));
    for (const auto& entry : fs::directory_iterator(home / "TEXT")) {
      WriteSeed(seeds / "console_ansi", entry.path().filename(), WholeScreenPrefix + ReadFile(entry.path()));
      WriteSeed(seeds / "limits_ctl", entry.path().filename(), ReadFile(entry.path()));
    }
    for (const auto& entry : fs::directory_iterator(display))
      if (entry.is_regular_file() && entry.path().filename() != "README.md")
        WriteSeed(seeds / "console_ansi", entry.path().filename(), WholeScreenPrefix + ReadFile(entry.path()));

    std::vector<std::string> sequences;
    for (const kit::KeySequence& row : kit::StandardKeySequences()) sequences.push_back(row.bytes);
    sequences.insert(sequences.end(), {"\x1b[<0;10;5M", "\x1b[<0;10;5m", "\x1b[<35;80;25M", "\x1b[M !!",
                                       "\x1b[M#!!", "\xc3\xa9", "\xe2\x94\x80", "a\x7f\n\r\t\x1bx"});
    WriteSeed(seeds / "key_decoder", "together", KeyPieces(sequences, 0));
    WriteSeed(seeds / "key_decoder", "apart", KeyPieces(sequences, 40));

    kestrel::HelpImageStore images = kestrel::LoadHelpImages();
    for (int n = 1; n <= kestrel::HelpImageCount; ++n) {
      std::span<const uint8_t> image = images.Image(n);
      WriteSeed(seeds / "help_image", "screen" + std::to_string(n), std::string(image.begin(), image.end()));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
