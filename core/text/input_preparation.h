// The one road by which outside text (typed, pasted, read from a file or a
// pipe, received by the service) enters the engines, used alike by the
// command line and every window of the desktop program.
//
// The engines work in code page 1254 and expect plain ASCII punctuation: the
// apostrophe of "John's" and "Tom'un", straight quotes, spaces. Text from
// word processors and the web brings typographic apostrophes (’), decomposed
// letters (c + U+0327 for ç, as macOS and some PDFs write them), byte-order
// marks, no-break and zero-width spaces. Preparation folds these to what the
// engines expect, so "It’s John’s book." translates like "It's John's book.".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelmor::text {

struct PreparedInput {
    /// The text in code page 1254, ready for an engine.
    std::string cp1254;
    /// Characters that code page 1254 cannot hold even after folding: CJK,
    /// emoji, Cyrillic ... each became "?"; a combining mark that makes no
    /// letter of the code page was left out.
    std::size_t replaced = 0;
    /// Set when the input is not well-formed UTF-8: the 0-based offset of
    /// the first bad byte. `cp1254` is then empty.
    std::optional<std::size_t> invalid_at;
};

/// Prepares UTF-8 text for the engines: drops byte-order marks, zero-width
/// characters and soft hyphens; composes a Latin letter with a following
/// combining accent (NFC) where code page 1254 has the composed letter, and
/// drops combining marks it cannot hold; folds typographic apostrophes,
/// quotes, dashes, the ellipsis and unusual spaces to ASCII; converts the
/// rest to code page 1254, replacing what it cannot hold by "?".
PreparedInput PrepareInput(std::string_view utf8);

/// The note shown once when characters were replaced (the same text on the
/// command line, in the windows and in the service). Empty when none were.
std::string ReplacedCharactersNote(std::size_t replaced);

}  // namespace zelmor::text
