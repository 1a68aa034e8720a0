// make_help_images PICTURES_DIR OUTPUT.cpp
// Reads the four picture sources, fills the help pages' key lists from the
// editors' key tables, compresses each into the help image format,
// scrambles the block and writes it as C++ data for the program.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/HelpPages.h"
#include "help/HelpImageCompressor.h"
#include "help/HelpImageData.h"
#include "help/HelpImageScrambler.h"
#include "help/HelpPicture.h"

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

std::string Source(const std::vector<uint8_t>& block, const std::vector<kestrel::HelpImageSpan>& spans) {
  std::ostringstream out;
  out << "// Made by make_help_images from src/help/pictures; do not edit.\n"
         "#include \"help/HelpImageData.h\"\n\n"
         "namespace kestrel {\n\n"
         "const uint8_t ScrambledHelpImages[] = {";
  for (size_t i = 0; i < block.size(); ++i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X,", block[i]);
    out << (i % 16 == 0 ? "\n    " : " ") << hex;
  }
  if (block.empty()) out << "0";
  out << "\n};\n"
      << "const size_t ScrambledHelpImagesSize = " << block.size() << ";\n"
      << "const HelpImageSpan HelpImageSpans[HelpImageCount] = {";
  for (const auto& span : spans) out << "{" << span.offset << ", " << span.length << "}, ";
  out << "};\n\n}  // namespace kestrel\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help_images PICTURES_DIR OUTPUT.cpp\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const std::filesystem::path output = argv[2];

  std::vector<uint8_t> block;
  std::vector<kestrel::HelpImageSpan> spans;
  for (int number = 1; number <= kestrel::HelpImageCount; ++number) {
    const std::string_view name = kestrel::HelpPictureFiles[number - 1];
    const std::filesystem::path path = dir / name;
    std::string text, error;
    if (!ReadFile(path, text)) {
      std::cerr << path.string() << ": cannot be read\n";
      return 1;
    }
    auto cells = kestrel::MakeHelpPage(number, text, error);
    if (!cells) {
      std::cerr << path.string() << ": " << error << "\n";
      return 1;
    }
    std::vector<uint8_t> image = kestrel::CompressImage(*cells);
    spans.push_back({block.size(), image.size()});
    block.insert(block.end(), image.begin(), image.end());
    std::cout << name << ": " << image.size() << " bytes\n";
  }
  std::cout << "help images: " << block.size() << " bytes in all\n";
  kestrel::ScrambleBlock(block);

  // Written beside the target and renamed, so a failed run leaves no half file.
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
  const std::filesystem::path temporary = output.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << Source(block, spans);
    if (!out.flush()) {
      std::cerr << temporary.string() << ": cannot be written\n";
      return 1;
    }
  }
  std::error_code failed;
  std::filesystem::rename(temporary, output, failed);
  if (failed) {
    std::cerr << output.string() << ": " << failed.message() << "\n";
    return 1;
  }
  return 0;
}
