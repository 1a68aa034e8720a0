/*
 * Searches one text for another, by position or as yes or no.
 */
#include "kit/FindText.h"

#include <string>

#include "kit/CharCase.h"

namespace kit {

int FindText(std::string_view needle, std::string_view text, bool caseSensitive) {
  size_t at = caseSensitive ? text.find(needle) : UpCase437(std::string(text)).find(UpCase437(std::string(needle)));
  // A match at the very start gives 1, keeping 0 for absent.
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace kit
