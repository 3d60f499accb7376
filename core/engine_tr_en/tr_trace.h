// The trace of the Turkish-to-English engine: what the stages report while
// they work. The sections (analysis, transfer, generation) are the text of
// the trace mode (EngineMode "Q47", the --trace output); step messages go to
// the caller's message boxes when the developer switches ask for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelmor::tr_en {

/// What the engine asks of its caller: message boxes. All texts are code
/// page 1254.
class TrEnUi {
public:
    virtual ~TrEnUi() = default;
    /// An information box for the user ("Bir metin yazınız..").
    virtual void Message(std::string_view text) = 0;
    /// A developer step message (shown only when EditMode and TraceRequest
    /// are both set); `title` is empty for plain message boxes.
    virtual void StepMessage(std::string_view text, std::string_view title) = 0;
};

struct TrTrace {
    // Set by the engine from its switches before the stages run.
    bool tracing = false;   // the trace sections are written
    bool stepping = false;  // step messages are shown
    TrEnUi* ui = nullptr;

    long counter = 0;  // sentences traced so far; each trace line starts with it
    std::vector<std::string> Header, Analysis, Transfer, Generation, Text;

    std::string Counter() const { return std::to_string(counter); }
    void Step(std::string_view text, std::string_view title = {}) {
        if (stepping && ui) ui->StepMessage(text, title);
    }
    void Message(std::string_view text) {
        if (ui) ui->Message(text);
    }
    /// Adds a line to a section that is kept sorted and without repeats.
    static void AddSorted(std::vector<std::string>& section, std::string line);
};

}  // namespace zelmor::tr_en
