// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the INI text layer: any bytes as the content of a book file. The line
// readers and value access must never crash, and a write must be readable back with exactly
// one more key line at most.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "creation/ini_text.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = vadivu::SplitIniLines(text);
  std::string_view anySection;
  for (std::string_view line : lines) {
    if (vadivu::LineIsSection(line) && anySection.empty()) {
      anySection = line.substr(1, line.size() - 2);
    }
    (void)vadivu::LineIsKey(line);
  }
  for (std::string_view section : {std::string_view("3Easy"), anySection}) {
    const int count = vadivu::CountSectionKeys(lines, section);
    Check(count >= 0);
    for (int i = -1; i <= count; ++i)
      (void)vadivu::KeyNameAt(lines, section, i);
    Check(vadivu::LookUpIniValue(text, section, "1").size() <= vadivu::kMaxIniValueLength);

    const std::string written = vadivu::SetIniValue(text, section, "1", "HIJx");
    Check(vadivu::LookUpIniValue(written, section, "1") == "HIJx");
    const int after = vadivu::CountSectionKeys(vadivu::SplitIniLines(written), section);
    Check(after == count || after == count + 1);
  }
  return 0;
}
