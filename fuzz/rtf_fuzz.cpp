// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the help document reader: any bytes must read without a crash, a
// leak or undefined behaviour, and the document must keep the reader's promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "forms/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vadivu::RtfDocument doc = vadivu::ReadRtf(input);
  for (const vadivu::RtfParagraph& paragraph : doc.paragraphs) {
    for (const vadivu::RtfRun& run : paragraph.runs) {
      // Runs are never empty and their sizes stay in the reader's range.
      if (run.text.empty() || run.halfPoints < 1 || run.halfPoints > 200) std::abort();
    }
  }
  // Each input byte yields at most a few bytes of text.
  if (doc.PlainText().size() > 4 * size + 4) std::abort();
  return 0;
}
