/*
 * Text helpers that build new strings or search given ones, and wrappers that work the App's
 * drives, screen and mouse, doing nothing to a mouse that is not present.
 */
#include "app/Utilities.h"

#include <algorithm>

#include "app/App.h"

namespace kestrel {

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string ForceExtension(std::string_view name, std::string_view extension) {
  // A name without a dot is kept whole, since substr takes npos as "to the end".
  std::string out(name.substr(0, name.find('.')));
  out += '.';
  out += extension;
  return out;
}

std::string JoinPath(std::string_view first, std::string_view second) {
  std::string out(first);
  out += second;
  size_t pair = out.find("\\\\");
  if (pair != std::string::npos) out.erase(pair, 1);
  return out;
}

std::string NumberText(unsigned value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

int FindText(std::string_view needle, std::string_view text, bool caseSensitive) {
  // An empty needle counts as absent; find alone would place it at position 1.
  if (needle.empty()) return 0;
  // Folding keeps the length, so a position in the upper-case copy holds for the text itself.
  size_t at = caseSensitive ? text.find(needle) : UpperCase(text).find(UpperCase(needle));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

int ChangeDirectory(App& app, std::string_view path) {
  if (path.empty()) return 0;
  return app.drives.ChangeDirectory(path);
}

void SetTextColours(App& app, int foreground, int background) {
  // Only the low three bits of the background count: 9 becomes 1.
  app.kit.screen.SetColours(foreground, background & 0x07);
}

void SetCursorLines(App& app, int first, int) {
  app.kit.screen.SetCursorShape(first >= 32 ? kit::CursorShape::Hidden : kit::CursorShape::Normal);
}

void ShowMouse(App& app) {
  if (app.kit.mouse.present) app.kit.mouse.Show();
}

void HideMouse(App& app) {
  if (app.kit.mouse.present) app.kit.mouse.Hide();
}

void DrainMouseClicks(App& app) {
  if (!app.kit.mouse.present) return;
  // The sum asks both buttons in each round, where || could skip the second.
  while (app.kit.mouse.TakePresses(kit::MouseButton::Right) + app.kit.mouse.TakePresses(kit::MouseButton::Left) > 0) {
  }
}

}  // namespace kestrel
