// Translating the text of an HTML fragment while keeping its markup.
//
// "<p>I read <b>a book</b>.</p>" is cut into markup and text runs; each run
// of text between tags is decoded (&amp; -> &), translated on its own and
// written back escaped, with the blanks around it kept. Tags, comments,
// <!DOCTYPE>, and the contents of <script> and <style> pass through
// unchanged, as do runs that hold only blanks.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmor::service {

struct HtmlRun {
    bool is_text = false;  // false: markup, copied as it stands
    std::string raw;       // the bytes of the run in the input
};

/// Cuts `html` into markup and text runs; joining every raw gives the input.
std::vector<HtmlRun> SplitHtml(std::string_view html);

/// Character references to text: &amp; &lt; &gt; &quot; &apos; &#39; &nbsp;
/// and numeric ones (&#231; &#xE7;). Unknown references stay as written.
std::string DecodeHtmlText(std::string_view raw);
/// Escapes &, < and > for text between tags.
std::string EscapeHtmlText(std::string_view text);

/// Translates every text run of `html` with `translate` (UTF-8 in and out).
std::string TranslateHtml(std::string_view html,
                          const std::function<std::string(std::string_view)>& translate);

}  // namespace zelmor::service
