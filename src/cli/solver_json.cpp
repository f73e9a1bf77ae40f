// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/solver_json.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "solver/step_kinds.h"
#include "solver/step_text.h"

namespace vadivu::cli {

std::string DecidedGrid(const SolverState& s) {
  const Geometry& g = s.Geo();
  std::string grid(static_cast<std::size_t>(g.cellCount), '0');
  for (int i = 1; i <= g.cellCount; ++i) {
    if (s.candidates[i].IsSingle()) {
      grid[static_cast<std::size_t>(i - 1)] = g.SymbolChar(s.candidates[i].First());
    }
  }
  return grid;
}

namespace {

// The bytes that a JSON string spells with an escape: the quote, the backslash and the control
// characters below 0x20.
constexpr std::array<bool, 256> kNeedsEscape = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 0x20; ++c)
    table[static_cast<std::size_t>(c)] = true;
  table['"'] = true;
  table['\\'] = true;
  return table;
}();

#if defined(__SSE2__)
// Bit i set when byte i of the sixteen at `p` needs an escape: at most 0x1F, the quote or the
// backslash.
unsigned EscapeMask16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i highestControl = _mm_set1_epi8(0x1F);
  const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(bytes, highestControl), highestControl);
  const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
  const __m128i backslash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(quote, backslash))));
}
#else
// Whether any of the eight bytes of `chunk` needs an escape. Bit tricks on the whole word:
// a byte below 0x20, or one equal to the quote or the backslash (that byte xor the character
// is zero).
bool ChunkNeedsEscape(std::uint64_t chunk) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  const auto below = [&](std::uint64_t x, std::uint64_t n) { return (x - kOnes * n) & ~x & kHigh; };
  return (below(chunk, 0x20) | below(chunk ^ (kOnes * '"'), 1) |
          below(chunk ^ (kOnes * '\\'), 1)) != 0;
}
#endif

// The position of the first byte at or after `i` that needs an escape, or the text's size.
// The step log has one to escape (its CR LF) every few dozen bytes, so the runs between are
// looked through a block of bytes at a time.
std::size_t NextEscape(std::string_view text, std::size_t i) {
#if defined(__SSE2__)
  for (; i + 16 <= text.size(); i += 16) {
    if (const unsigned mask = EscapeMask16(text.data() + i); mask != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
  }
#else
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, text.data() + i, 8);
    if (ChunkNeedsEscape(chunk)) break;
  }
#endif
  while (i < text.size() && !kNeedsEscape[static_cast<unsigned char>(text[i])])
    ++i;
  return i;
}

// `text` as a JSON string, escaped as nlohmann::json escapes it: \" \\ \b \f \n \r \t, other
// control characters as \u00xx; everything else as it is, the runs between escapes copied whole.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0;;) {
    const std::size_t next = NextEscape(text, i);
    out.append(text.data() + i, next - i);
    if (next == text.size()) break;
    i = next + 1;
    const auto byte = static_cast<unsigned char>(text[next]);
    // The step log ends its lines with CR LF: both escapes at once.
    if (byte == '\r' && i < text.size() && text[i] == '\n') {
      out.append("\\r\\n", 4);
      ++i;
      continue;
    }
    switch (byte) {
      case '"':
        out.append("\\\"", 2);
        break;
      case '\\':
        out.append("\\\\", 2);
        break;
      case '\b':
        out.append("\\b", 2);
        break;
      case '\f':
        out.append("\\f", 2);
        break;
      case '\n':
        out.append("\\n", 2);
        break;
      case '\r':
        out.append("\\r", 2);
        break;
      case '\t':
        out.append("\\t", 2);
        break;
      default: {
        static constexpr std::string_view kHex = "0123456789abcdef";
        const char escape[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        out.append(escape, 6);
      }
    }
  }
  out += '"';
}

// ,"key": before a value (without the comma for the first key).
void AppendKey(std::string& out, std::string_view key) {
  out += out.back() == '{' ? "\"" : ",\"";
  out += key;
  out += "\":";
}

}  // namespace

void AppendSolveResultJson(std::string& out, const SolverState& s, bool result, int solutions,
                           bool steps) {
  const Geometry& g = s.Geo();
  out.reserve(out.size() + s.statusText.size() + s.statusText.size() / 8 +
              static_cast<std::size_t>(g.cellCount) * 24 + 256);
  out += '{';
  // The keys in the order nlohmann::json keeps them: sorted, capitals first.
  AppendKey(out, "Candidates");
  out += '[';
  for (int i = 1; i <= g.cellCount; ++i) {
    if (i > 1) out += ',';
    out += '"';
    s.candidates[i].AppendText(out);
    out += '"';
  }
  out += ']';
  AppendKey(out, "CellsToGo");
  AppendInt(out, s.cellsToGo);
  AppendKey(out, "DifficultyScore");
  AppendInt(out, s.difficultyScore);
  AppendKey(out, "GuessUsed");
  out += s.guessUsed ? "-1" : "0";
  AppendKey(out, "MethodsUsed");
  AppendJsonString(out, s.methodsUsed);
  AppendKey(out, "SolutionCount");
  if (s.solutionCount.IsZero()) {
    out += '0';
  } else if (s.solutionCount.Doublings() < 63) {
    AppendInt(out, std::int64_t{1} << s.solutionCount.Doublings());
  } else {
    AppendJsonString(out, s.solutionCount.Text());  // beyond 64 bits: exact decimal text
  }
  AppendKey(out, "StatusText");
  AppendJsonString(out, s.statusText);
  AppendKey(out, "grid");
  AppendJsonString(out, DecidedGrid(s));
  AppendKey(out, "result");
  out += result ? "-1" : "0";
  AppendKey(out, "solutions");
  AppendInt(out, solutions);
  if (steps) {
    AppendKey(out, "steps");
    out += StepsJson(s).dump();
  }
  out += '}';
}

nlohmann::json StepsJson(const SolverState& s) {
  const Geometry& g = s.Geo();
  nlohmann::json steps = nlohmann::json::array();
  for (const LoggedStep& logged : s.steps) {
    const Step& step = logged.step;
    nlohmann::json j;
    j["method"] = MethodNumber(step.method);
    j["kind"] = StepKindName(step.kind);
    if (step.hasUnit) {
      j["unit"] = UnitName(step.unit);
      j["unitIndex"] = step.unitIndex;
    }
    nlohmann::json cells = nlohmann::json::array();
    for (int i = 0; i < step.cellCount; ++i)
      cells.push_back(g.CellName(step.cells[static_cast<std::size_t>(i)]));
    j["cells"] = std::move(cells);
    if (step.symbol >= 0) j["symbol"] = std::string(1, g.SymbolChar(step.symbol));
    if (!step.symbols.IsEmpty()) j["symbols"] = step.symbols.Text();
    if (step.trialCell != 0) j["trialCell"] = g.CellName(step.trialCell);
    nlohmann::json removed = nlohmann::json::object();
    for (const CellSymbols& r : logged.removed) {
      const std::string name = g.CellName(r.cell);
      const std::string before = removed.contains(name) ? removed[name].get<std::string>() : "";
      removed[name] = before + r.symbols.Text();
    }
    j["removed"] = std::move(removed);
    j["text"] = logged.text;
    steps.push_back(std::move(j));
  }
  return steps;
}

}  // namespace vadivu::cli
