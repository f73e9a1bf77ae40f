// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace vadivu {

// Runs join without a separator and the newline goes only between paragraphs, so none is added at
// the end. A line break inside a run is also '\n', so counting newlines does not count paragraphs.
std::string RtfDocument::PlainText() const {
  std::string text;
  for (size_t p = 0; p < paragraphs.size(); ++p) {
    if (p > 0) text += '\n';
    for (const RtfRun& run : paragraphs[p].runs)
      text += run.text;
  }
  return text;
}

namespace {

constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 200;        // 100 pt; bigger sizes are clamped
constexpr int kMaxTwips = 20 * 1440;       // indents and spacing beyond 20 inches are clamped
constexpr int kMaxUnicodeFallback = 16;    // \ucN beyond this is clamped
constexpr size_t kMaxKeywordLetters = 32;  // the longest control word RTF allows
constexpr int kMaxParameterDigits = 10;    // further digits are read but ignored
constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kMaxFixedFonts = 64;  // fixed-pitch fonts remembered from the font table

// Windows code page 1252, bytes 0x80..0x9F; the rest of the page matches Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Outside 0x80..0x9F a byte is its own code point: 0xE9 gives U+00E9. The parameter is unsigned so
// that high bytes cannot become negative indexes.
char32_t FromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
  return byte;
}

// Surrogates and values above 0x10FFFF are replaced first, so only valid UTF-8 is appended.
// U+2013, for example, takes the three-byte branch and gives 0xE2 0x80 0x93.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The -1 for any other character is how ControlSymbol finds the end of the digits after \'.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose content is not document text.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {
      "fonttbl",    "colortbl",     "stylesheet", "info",    "pict",      "object",
      "header",     "headerl",      "headerr",    "headerf", "footer",    "footerl",
      "footerr",    "footerf",      "footnote",   "fldinst", "listtable", "listoverridetable",
      "rsidtbl",    "generator",    "filetbl",    "revtbl",  "themedata", "colorschememapping",
      "datastore",  "latentstyles", "xmlnstbl",   "pn",      "bkmkstart", "bkmkend",
      "annotation", "atnid",        "atnauthor",  "private", "mmathPr",   "pgdsctbl"};
  // The match is exact, letter case included. ControlWord then skips the whole enclosing group,
  // not just the word.
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// What is in force inside one brace group. OpenGroup copies all of it and CloseGroup drops the
// copy, so a change made inside braces ends with them, and groups nested in a skipped one are
// skipped too.
struct GroupState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool hidden = false;
  bool fixedPitch = false;
  int halfPoints = kDefaultHalfPoints;
  RtfAlignment alignment = RtfAlignment::Left;
  int leftIndent = 0;
  int firstLineIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  int unicodeFallback = 1;
  bool skip = false;         // inside a destination that is not shown
  bool inFontTable = false;  // inside the font table (not shown either)

  void ResetCharacter() {
    bold = italic = underline = hidden = fixedPitch = false;
    halfPoints = kDefaultHalfPoints;
  }
  void ResetParagraph() {
    alignment = RtfAlignment::Left;
    leftIndent = firstLineIndent = spaceBefore = spaceAfter = 0;
  }
};

// Reads the bytes once, front to back. Text goes through Character to Emit, which adds it to the
// open paragraph; control words change the top of the group stack or end the paragraph. Pending
// fallback characters and half surrogate pairs belong to the reader, not to a group.
class Reader {
 public:
  // The outermost state is pushed here and CloseGroup never pops it, so State() always has an
  // element to return.
  explicit Reader(std::string_view in) : in_(in) { stack_.emplace_back(); }

  RtfDocument Read() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      switch (c) {
        case '{':
          OpenGroup();
          break;
        case '}':
          CloseGroup();
          break;
        case '\\':
          ReadControl();
          break;
        case '\r':
        case '\n':
          break;  // line ends in the file are not text
        case '\t':
          Character(U'\t');
          break;
        default:
          if (static_cast<unsigned char>(c) >= 0x20) {
            Character(FromCp1252(static_cast<unsigned char>(c)));
          }
      }
    }
    // A truncated file keeps whatever text it had.
    if (!paragraph_.runs.empty()) FinishParagraph();
    // The document is moved out, so a Reader is good for one Read.
    return std::move(doc_);
  }

 private:
  GroupState& State() { return stack_.back(); }

  void OpenGroup() {
    fallbackToSkip_ = 0;
    FlushSurrogate();
    // The outermost state takes one place, so 200 nested groups are stored. Deeper braces are only
    // counted, which bounds the stack and lets CloseGroup pair each of them with its own end
    // before it pops a real state.
    if (static_cast<int>(stack_.size()) > kRtfMaxGroupDepth) {
      ++overflowDepth_;
      return;
    }
    GroupState inner = State();
    stack_.push_back(inner);
  }

  void CloseGroup() {
    fallbackToSkip_ = 0;
    // This has to precede the pop: the replacement character must take the style and the skip flag
    // of the group that held the unmatched half.
    FlushSurrogate();
    if (overflowDepth_ > 0) {
      --overflowDepth_;
    } else if (stack_.size() > 1) {
      stack_.pop_back();
    }
    // A stray closing brace at the outermost level is ignored.
  }

  // True when this element is one of the characters that stand in for a preceding \uN.
  bool ConsumedAsFallback() {
    if (fallbackToSkip_ == 0) return false;
    --fallbackToSkip_;
    return true;
  }

  void ReadControl() {
    if (pos_ >= in_.size()) return;  // a backslash at the end of a truncated file
    const char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    std::string word;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) {
      // Letters beyond the limit are consumed but dropped; left unread, they would show up as
      // text.
      if (word.size() < kMaxKeywordLetters) word += in_[pos_];
      ++pos_;
    }
    bool hasParameter = false;
    bool negative = false;
    int64_t value = 0;
    // A minus counts as a sign only when a digit follows, as in \fi-360; otherwise it stays in the
    // input and is read as text.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    int digits = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      // Ten digits stay below 10^10, so the 64-bit value cannot overflow; it is clamped to the
      // range of int afterwards.
      if (digits++ < kMaxParameterDigits) value = value * 10 + (in_[pos_] - '0');
      hasParameter = true;
      ++pos_;
    }
    // Only one space is taken: of two spaces after \b, the second is text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiting space belongs to the word
    if (negative) value = -value;
    value = std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
    ControlWord(word, hasParameter, static_cast<int>(value));
  }

  void ControlSymbol(char c) {
    if (c == '\'') {
      int byte = 0;
      int digits = 0;
      while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
        byte = byte * 16 + HexValue(in_[pos_++]);
        ++digits;
      }
      // Checked after the digits are read, so that a skipped \'hh takes its digits with it and
      // counts as one fallback character.
      if (ConsumedAsFallback()) return;
      if (digits == 2) Character(FromCp1252(static_cast<unsigned char>(byte)));
      return;
    }
    if (c == '*') {
      State().skip = true;  // an optional destination: we know none of them
      return;
    }
    if (ConsumedAsFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Character(static_cast<unsigned char>(c));
        break;
      case '~':
        Character(0x00A0);
        break;
      case '_':
        Character(0x2011);
        break;
      case '\r':
      case '\n':
        Paragraph();
        break;
      default:
        break;  // \- (optional hyphen), \| and the rest show nothing
    }
  }

  void ControlWord(const std::string& word, bool hasParameter, int value) {
    if (word == "bin") {
      // Binary data: skip its bytes unread, wherever it stands.
      const size_t length = hasParameter && value > 0 ? static_cast<size_t>(value) : 0;
      // This runs before the skip checks because binary data may hold braces and backslashes that
      // would upset the group nesting, even in a skipped group. A length beyond the input stops at
      // its end.
      pos_ += std::min(length, in_.size() - pos_);
      return;
    }
    if (IsSkippedDestination(word)) {
      State().skip = true;
      // Set for the font table and cleared for any other skipped destination, so font words nested
      // in such a group are not taken for table entries.
      State().inFontTable = word == "fonttbl";
      return;
    }
    // The font table is itself a skipped group, so this test must come before the one for skip, or
    // no fixed-pitch font would be recorded.
    if (State().inFontTable) {
      FontTableWord(word, hasParameter, value);
      return;
    }
    if (State().skip) return;
    if (word == "u") {
      Unicode(value);
      return;
    }
    // A whole control word counts as one fallback character, and its effect is dropped with it.
    if (ConsumedAsFallback()) return;
    // A toggle without a number switches on: \b and \b1 give true, \b0 gives false.
    const bool on = !hasParameter || value != 0;
    GroupState& s = State();
    if (word == "par" || word == "sect" || word == "page") {
      Paragraph();
    } else if (word == "line") {
      Character(U'\n');
    } else if (word == "tab") {
      Character(U'\t');
    } else if (word == "b") {
      s.bold = on;
    } else if (word == "i") {
      s.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" ||
               word == "uldash" || word == "ulth") {
      s.underline = on;
    } else if (word == "ulnone") {
      s.underline = false;
    } else if (word == "v") {
      s.hidden = on;
    } else if (word == "plain") {
      s.ResetCharacter();
    } else if (word == "pard") {
      s.ResetParagraph();
    } else if (word == "f") {
      // Only fonts already recorded are found, so the font table has to come before the text that
      // uses it. An unknown font counts as not fixed-pitch.
      s.fixedPitch = hasParameter &&
                     std::find(fixedFonts_.begin(), fixedFonts_.end(), value) != fixedFonts_.end();
    } else if (word == "fs") {
      s.halfPoints =
          hasParameter && value > 0 ? std::min(value, kMaxHalfPoints) : kDefaultHalfPoints;
    } else if (word == "ql") {
      s.alignment = RtfAlignment::Left;
    } else if (word == "qc") {
      s.alignment = RtfAlignment::Center;
    } else if (word == "qr") {
      s.alignment = RtfAlignment::Right;
    } else if (word == "qj") {
      s.alignment = RtfAlignment::Justify;
    } else if (word == "li") {
      s.leftIndent = std::clamp(value, -kMaxTwips, kMaxTwips);
    } else if (word == "fi") {
      s.firstLineIndent = std::clamp(value, -kMaxTwips, kMaxTwips);
    } else if (word == "sb") {
      s.spaceBefore = std::clamp(value, 0, kMaxTwips);
    } else if (word == "sa") {
      s.spaceAfter = std::clamp(value, 0, kMaxTwips);
    } else if (word == "uc") {
      s.unicodeFallback = std::clamp(value, 0, kMaxUnicodeFallback);
    } else if (word == "bullet") {
      Character(0x2022);
    } else if (word == "endash") {
      Character(0x2013);
    } else if (word == "emdash") {
      Character(0x2014);
    } else if (word == "lquote") {
      Character(0x2018);
    } else if (word == "rquote") {
      Character(0x2019);
    } else if (word == "ldblquote") {
      Character(0x201C);
    } else if (word == "rdblquote") {
      Character(0x201D);
    } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
      Character(U' ');
    }
    // Every other control word (colours, fonts, page setup, ...) does not change the text.
  }

  // In the font table, \fN starts the entry of font N; \fmodern (the fixed-pitch family) and
  // \fprq1 (fixed pitch) mark it. Only a bounded number of fixed-pitch fonts is remembered.
  void FontTableWord(const std::string& word, bool hasParameter, int value) {
    // With {\f1\fmodern ...} the first word makes 1 the current entry and the second records it,
    // so a later \f1 in the text sets fixedPitch. A \f without a number leaves no entry to mark.
    if (word == "f") {
      fontEntry_ = hasParameter ? std::optional<int>(value) : std::nullopt;
    } else if ((word == "fmodern" || (word == "fprq" && value == 1)) && fontEntry_ &&
               fixedFonts_.size() < kMaxFixedFonts &&
               std::find(fixedFonts_.begin(), fixedFonts_.end(), *fontEntry_) ==
                   fixedFonts_.end()) {
      fixedFonts_.push_back(*fontEntry_);
    }
  }

  // \uN: N is a signed 16-bit unit; characters beyond the basic plane come as a surrogate
  // pair of two \u words.
  void Unicode(int value) {
    // Set before anything is emitted. This method then calls Emit directly, since Character would
    // take the new character for its own fallback.
    fallbackToSkip_ = State().unicodeFallback;
    // The cast to 16 bits undoes the sign: -10179 becomes 0xD83D.
    const char32_t unit = static_cast<char32_t>(static_cast<uint16_t>(value));
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      FlushSurrogate();
      highSurrogate_ = unit;
      return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (highSurrogate_ != 0) {
        const char32_t cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
        highSurrogate_ = 0;
        Emit(cp);
      } else {
        Emit(kReplacement);
      }
      return;
    }
    FlushSurrogate();
    Emit(unit);
  }

  // A high surrogate without its low half becomes a replacement character.
  void FlushSurrogate() {
    if (highSurrogate_ == 0) return;
    highSurrogate_ = 0;
    Emit(kReplacement);
  }

  // The fallback check comes first, so a fallback character standing between the two halves of a
  // pair does not break up the pair.
  void Character(char32_t cp) {
    if (ConsumedAsFallback()) return;
    FlushSurrogate();
    Emit(cp);
  }

  void Emit(char32_t cp) {
    const GroupState& s = State();
    if (s.skip || s.hidden) return;
    if (cp < 0x20 && cp != U'\t' && cp != U'\n') return;
    RtfRun style;
    style.bold = s.bold;
    style.italic = s.italic;
    style.underline = s.underline;
    style.fixedPitch = s.fixedPitch;
    style.halfPoints = s.halfPoints;
    // A new run starts only when the style differs from the last run's, so formatting words that
    // change nothing do not split the text.
    if (paragraph_.runs.empty() || !paragraph_.runs.back().SameStyle(style)) {
      paragraph_.runs.push_back(std::move(style));
    }
    AppendUtf8(paragraph_.runs.back().text, cp);
  }

  // Hidden text does not stop a paragraph from ending; only a skipped group does. An empty
  // paragraph is kept, as a blank line.
  void Paragraph() {
    if (State().skip) return;
    FlushSurrogate();
    FinishParagraph();
  }

  // The layout is taken from the state at the paragraph's end, so an alignment or indent set
  // midway applies to all of it.
  void FinishParagraph() {
    const GroupState& s = State();
    paragraph_.alignment = s.alignment;
    paragraph_.leftIndent = s.leftIndent;
    paragraph_.firstLineIndent = s.firstLineIndent;
    paragraph_.spaceBefore = s.spaceBefore;
    paragraph_.spaceAfter = s.spaceAfter;
    doc_.paragraphs.push_back(std::move(paragraph_));
    // The move leaves the old numbers and an unspecified run list behind, so the next paragraph
    // starts from a fresh object.
    paragraph_ = RtfParagraph();
  }

  std::string_view in_;
  size_t pos_ = 0;
  std::vector<GroupState> stack_;
  // Open braces beyond the depth limit that have no state on the stack.
  int overflowDepth_ = 0;
  int fallbackToSkip_ = 0;
  // The first half of a surrogate pair waiting for its second; 0 when none is pending.
  char32_t highSurrogate_ = 0;
  std::optional<int> fontEntry_;
  std::vector<int> fixedFonts_;
  RtfParagraph paragraph_;
  RtfDocument doc_;
};

}  // namespace

RtfDocument ReadRtf(std::string_view bytes) {
  return Reader(bytes).Read();
}

}  // namespace vadivu
