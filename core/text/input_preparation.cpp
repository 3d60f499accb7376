/*
 * Prepares outside UTF-8 text for the engines, working over code points and converting to code
 * page 1254 only once at the end. The input is validated first, and invalid input yields only the
 * offset of the bad byte. Each code point is then dropped if invisible, composed into the
 * preceding letter if it is a combining mark, folded to ASCII if typographic, or otherwise copied.
 * The result goes through Utf8ToCp1254Lossy with '?'. The replaced count adds the marks dropped
 * here to the characters that the final conversion could not hold.
 */
#include "core/text/input_preparation.h"

#include <array>

#include "core/text/cp1254.h"
#include "core/text/utf8.h"

namespace zelmor::text {

namespace {

// A base letter followed by a combining mark, and the precomposed letter
// they make. Only compositions whose result code page 1254 holds are listed:
// the rest cannot reach the engines anyway.
struct Composition {
    char base;
    char32_t mark;
    char32_t composed;
};

constexpr char32_t kGrave = 0x0300, kAcute = 0x0301, kCircumflex = 0x0302, kTilde = 0x0303,
                   kBreve = 0x0306, kDotAbove = 0x0307, kDiaeresis = 0x0308, kRing = 0x030A,
                   kCedilla = 0x0327;

// Compose searches this list linearly and returns the first entry that matches both the base and
// the mark.
constexpr std::array kCompositions = {
    // Turkish letters first: these are the ones decomposed text breaks.
    Composition{'c', kCedilla, 0x00E7}, Composition{'C', kCedilla, 0x00C7},
    Composition{'s', kCedilla, 0x015F}, Composition{'S', kCedilla, 0x015E},
    Composition{'g', kBreve, 0x011F},   Composition{'G', kBreve, 0x011E},
    Composition{'I', kDotAbove, 0x0130},
    Composition{'o', kDiaeresis, 0x00F6}, Composition{'O', kDiaeresis, 0x00D6},
    Composition{'u', kDiaeresis, 0x00FC}, Composition{'U', kDiaeresis, 0x00DC},
    Composition{'a', kCircumflex, 0x00E2}, Composition{'A', kCircumflex, 0x00C2},
    Composition{'i', kCircumflex, 0x00EE}, Composition{'I', kCircumflex, 0x00CE},
    Composition{'u', kCircumflex, 0x00FB}, Composition{'U', kCircumflex, 0x00DB},
    // Other Latin letters of the code page (names, loan words).
    Composition{'a', kGrave, 0x00E0}, Composition{'a', kAcute, 0x00E1}, Composition{'a', kTilde, 0x00E3},
    Composition{'a', kDiaeresis, 0x00E4}, Composition{'a', kRing, 0x00E5},
    Composition{'A', kGrave, 0x00C0}, Composition{'A', kAcute, 0x00C1}, Composition{'A', kTilde, 0x00C3},
    Composition{'A', kDiaeresis, 0x00C4}, Composition{'A', kRing, 0x00C5},
    Composition{'e', kGrave, 0x00E8}, Composition{'e', kAcute, 0x00E9}, Composition{'e', kCircumflex, 0x00EA},
    Composition{'e', kDiaeresis, 0x00EB},
    Composition{'E', kGrave, 0x00C8}, Composition{'E', kAcute, 0x00C9}, Composition{'E', kCircumflex, 0x00CA},
    Composition{'E', kDiaeresis, 0x00CB},
    Composition{'i', kGrave, 0x00EC}, Composition{'i', kAcute, 0x00ED}, Composition{'i', kDiaeresis, 0x00EF},
    Composition{'I', kGrave, 0x00CC}, Composition{'I', kAcute, 0x00CD}, Composition{'I', kDiaeresis, 0x00CF},
    Composition{'n', kTilde, 0x00F1}, Composition{'N', kTilde, 0x00D1},
    Composition{'o', kGrave, 0x00F2}, Composition{'o', kAcute, 0x00F3}, Composition{'o', kCircumflex, 0x00F4},
    Composition{'o', kTilde, 0x00F5},
    Composition{'O', kGrave, 0x00D2}, Composition{'O', kAcute, 0x00D3}, Composition{'O', kCircumflex, 0x00D4},
    Composition{'O', kTilde, 0x00D5},
    Composition{'u', kGrave, 0x00F9}, Composition{'u', kAcute, 0x00FA},
    Composition{'U', kGrave, 0x00D9}, Composition{'U', kAcute, 0x00DA},
    Composition{'y', kDiaeresis, 0x00FF}, Composition{'Y', kDiaeresis, 0x0178},
};

bool IsCombiningMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F);
}

// Characters that carry nothing for a translation.
bool IsInvisible(char32_t cp) {
    return cp == 0xFEFF || cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) || cp == 0x2060 ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// The ASCII text a typographic character is folded to, or empty.
std::string_view Folded(char32_t cp) {
    // The returned views point at string literals, so they stay valid after return; the ellipsis
    // yields three bytes.
    switch (cp) {
        case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x02BC:
        case 0x0060: case 0x00B4:
            return "'";
        case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x00AB: case 0x00BB:
            return "\"";
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
            return "-";
        case 0x2026:
            return "...";
        case 0x00A0: case 0x2007: case 0x202F: case 0x205F: case 0x3000:
            return " ";
        default:
            if (cp >= 0x2000 && cp <= 0x200A) return " ";
            return {};
    }
}

std::optional<char32_t> Compose(char32_t base, char32_t mark) {
    // A non-ASCII base, such as an already composed ç, never composes, so a second mark after it
    // is counted as replaced.
    if (base >= 0x80) return std::nullopt;
    for (const Composition& c : kCompositions)
        if (c.base == static_cast<char>(base) && c.mark == mark) return c.composed;
    return std::nullopt;
}

}  // namespace

PreparedInput PrepareInput(std::string_view utf8) {
    PreparedInput result;
    std::size_t bad = 0;
    // Validation must come first, because the loop below adds DecodeUtf8's length without checking
    // for 0. On failure, cp1254 stays empty and replaced stays 0.
    if (!IsValidUtf8(utf8, &bad)) {
        result.invalid_at = bad;
        return result;
    }
    // Work on code points: fold, drop and compose, then convert once.
    std::string normal;
    normal.reserve(utf8.size());
    // It starts at 0, which no Composition uses as a base, so a mark at the very start is dropped
    // and counted.
    char32_t last = 0;            // the last code point written, for composing
    std::size_t last_at = 0;      // where it starts in `normal`
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        i += detail::DecodeUtf8(utf8, i, cp);
        // This check comes before last and last_at change, so a letter, then a zero-width
        // character, then a mark still compose.
        if (IsInvisible(cp)) continue;
        if (IsCombiningMark(cp)) {
            if (std::optional<char32_t> composed = Compose(last, cp); composed && HasCp1254Form(*composed)) {
                // Example: 'c' was written at last_at, and U+0327 composes it to U+00E7.
                // resize(last_at) removes the 'c', and C3 A7 takes its place; last_at still marks
                // where the composed letter starts.
                normal.resize(last_at);
                AppendUtf8(normal, *composed);
                last = *composed;
            } else if (!(last == 'i' && cp == kDotAbove)) {
                // A mark the code page cannot carry; "i" + dot above is a
                // lower-cased İ and simply i.
                ++result.replaced;
            }
            continue;
        }
        // This is taken before writing, so it marks the start of whatever this code point becomes,
        // one byte or several.
        last_at = normal.size();
        if (std::string_view fold = Folded(cp); !fold.empty()) {
            normal += fold;
            // last becomes the fold's final byte, a quote, '-', '.' or space. None of these is a
            // Composition base, so a mark that follows is counted.
            last = static_cast<unsigned char>(fold.back());
            continue;
        }
        AppendUtf8(normal, cp);
        last = cp;
    }
    std::size_t replaced = 0;
    // normal holds only folded ASCII and re-encoded code points; each one still outside code page
    // 1254 becomes one '?' here.
    result.cp1254 = Utf8ToCp1254Lossy(normal, '?', &replaced);
    result.replaced += replaced;
    return result;
}

std::string ReplacedCharactersNote(std::size_t replaced) {
    // Example: 3 gives "3 character(s) without ... left out"; zero gives no note at all.
    if (replaced == 0) return {};
    return std::to_string(replaced) +
           " character(s) without a code page 1254 form were replaced by '?' or left out";
}

}  // namespace zelmor::text
