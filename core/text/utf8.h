// Writing a code point as UTF-8: the one encoder shared by the code-page
// conversion, the input preparation, the RTF reader and the service.
#pragma once

#include <string>

namespace zelmor::text {

/// Appends `cp` (U+0000..U+10FFFF, no surrogates) to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace zelmor::text
