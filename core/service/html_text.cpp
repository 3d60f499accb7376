/*
 * Splits an HTML fragment into markup and text runs, then rebuilds it with only the text replaced.
 * SplitHtml looks for a '<' that opens markup and emits the text before it. It then emits the
 * markup: a comment up to "-->", a tag up to its unquoted '>', or a whole script or style element
 * through its closing tag. TranslateHtml walks the runs and trims the blanks from each text run.
 * It decodes the references in what remains, passes it to the caller's function and escapes the
 * answer, so markup and the surrounding whitespace come out byte for byte.
 */
#include "core/service/html_text.h"

#include <cctype>
#include <cstdint>

#include "core/text/utf8.h"

namespace zelmor::service {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// The prefix must already be lower case, because only the side taken from `s` is folded; "script"
// matches "SCRIPT" and "Script".
bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view prefix) {
    if (s.size() - at < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(s[at + i]) != prefix[i]) return false;
    return true;
}

// End (one past '>') of the tag starting at `at`, honouring quoted attribute
// values ("<a title='x > y'>"); npos when the tag never closes.
std::size_t TagEnd(std::string_view s, std::size_t at) {
    // Holds the quote character of an open attribute value, or 0. A '>' inside the value is
    // skipped, and only the same quote ends it, so a ' inside "..." does not.
    char quote = 0;
    for (std::size_t i = at + 1; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Is the '<' at `at` the start of markup? "a < b" is text.
bool OpensMarkup(std::string_view s, std::size_t at) {
    // A '<' at the very end, or one followed by a blank, digit or other symbol, stays text. A
    // letter, '/', '!' or '?' after it opens a tag, a closing tag, a comment or doctype, or a
    // processing instruction.
    if (at + 1 >= s.size()) return false;
    char c = s[at + 1];
    return std::isalpha(static_cast<unsigned char>(c)) || c == '/' || c == '!' || c == '?';
}

// Entities may name any number; what UTF-8 cannot carry becomes U+FFFD.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    // Zero, values past U+10FFFF and UTF-16 surrogate halves are each replaced, so "&#xD800;"
    // decodes to U+FFFD.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    text::AppendUtf8(out, static_cast<char32_t>(cp));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

std::vector<HtmlRun> SplitHtml(std::string_view html) {
    std::vector<HtmlRun> runs;
    // Joins a run onto the previous one when both are the same kind, so "<p><b>" becomes one
    // markup run and runs always alternate; empty pieces are dropped.
    auto add = [&](bool is_text, std::string_view raw) {
        if (raw.empty()) return;
        if (!runs.empty() && runs.back().is_text == is_text)
            runs.back().raw += raw;
        else
            runs.push_back({is_text, std::string(raw)});
    };
    std::size_t i = 0;
    while (i < html.size()) {
        // Skips each '<' that opens nothing, as in "a < b", so it stays inside the text run.
        std::size_t lt = html.find('<', i);
        while (lt != std::string_view::npos && !OpensMarkup(html, lt)) lt = html.find('<', lt + 1);
        if (lt == std::string_view::npos) {
            add(true, html.substr(i));
            break;
        }
        add(true, html.substr(i, lt - i));
        std::size_t end;
        // A comment runs to its "-->" even across '>' characters inside it; an unclosed comment or
        // tag takes the rest of the input as markup.
        if (html.compare(lt, 4, "<!--") == 0) {
            std::size_t close = html.find("-->", lt + 4);
            end = close == std::string_view::npos ? html.size() : close + 3;
        } else {
            end = TagEnd(html, lt);
            if (end == std::string_view::npos) end = html.size();
            // The contents of script and style are code, not text.
            for (std::string_view raw_tag : {std::string_view("script"), std::string_view("style")}) {
                // Applies only when the opening tag closed before the end of the input. The byte
                // after the name must end the name, so "<scripts>" or "<styled>" is an ordinary
                // tag.
                if (StartsWithNoCase(html, lt + 1, raw_tag) && end < html.size()) {
                    char after = html[lt + 1 + raw_tag.size()];
                    if (after != '>' && !IsBlank(after) && after != '/') continue;
                    std::string closing = "</" + std::string(raw_tag);
                    std::size_t c = end;
                    while (c < html.size() && !StartsWithNoCase(html, c, closing)) c = html.find('<', c + 1);
                    if (c == std::string_view::npos || c >= html.size()) {
                        end = html.size();
                    } else {
                        std::size_t close_end = TagEnd(html, c);
                        end = close_end == std::string_view::npos ? html.size() : close_end;
                    }
                }
            }
        }
        add(false, html.substr(lt, end - lt));
        i = end;
    }
    return runs;
}

std::string DecodeHtmlText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        if (raw[i] != '&') {
            out += raw[i++];
            continue;
        }
        std::size_t semi = raw.find(';', i);
        // A '&' with no ';' within ten bytes is copied as a plain character, which also bounds the
        // length of the name looked up.
        if (semi == std::string_view::npos || semi - i > 10) {
            out += raw[i++];
            continue;
        }
        std::string_view name = raw.substr(i + 1, semi - i - 1);
        bool known = true;
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (name == "nbsp") out += "\xC2\xA0";
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t cp = 0;
            // At most seven digits, so the value fits in 32 bits before AppendUtf8 range-checks
            // it: "&#x41;" gives 'A', while "&#12a;" stays as written.
            known = !digits.empty() && digits.size() <= 7;
            for (char d : digits) {
                int v = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                        : hex && std::isxdigit(static_cast<unsigned char>(d)) ? (LowerAscii(d) - 'a' + 10)
                                                                             : -1;
                if (v < 0) known = false;
                else cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
            }
            if (known) AppendUtf8(out, cp);
        } else {
            known = false;
        }
        // For an unknown or malformed reference only the '&' is consumed; the rest of it is copied
        // byte by byte in later rounds.
        if (known) {
            i = semi + 1;
        } else {
            out += raw[i++];
        }
    }
    return out;
}

// Quotes are left as they are, because the text returned here goes between tags and not into
// attribute values.
std::string EscapeHtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::string TranslateHtml(std::string_view html,
                          const std::function<std::string(std::string_view)>& translate) {
    std::string out;
    for (const HtmlRun& run : SplitHtml(html)) {
        if (!run.is_text) {
            out += run.raw;
            continue;
        }
        // Leading and trailing blanks are cut off and written back around the translation, so "<b>
        // book </b>" keeps its spaces and the translator sees only "book".
        std::size_t b = 0, e = run.raw.size();
        while (b < e && IsBlank(run.raw[b])) ++b;
        while (e > b && IsBlank(run.raw[e - 1])) --e;
        // A run that holds only blanks is copied without calling translate.
        if (b == e) {
            out += run.raw;
            continue;
        }
        out += run.raw.substr(0, b);
        // Decoding first gives the translator "a & b" rather than "a &amp; b". Escaping the answer
        // stops a '<' it returns from opening a tag.
        out += EscapeHtmlText(translate(DecodeHtmlText(std::string_view(run.raw).substr(b, e - b))));
        out += run.raw.substr(e);
    }
    return out;
}

}  // namespace zelmor::service
