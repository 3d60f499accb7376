#include "core/engine_tr_en/tr_stage.h"

#include <algorithm>

#include "core/text/split.h"

namespace zelmor::tr_en {

using text::ReplaceAll;

void TrStage::DecodeTrEntry(Target target, std::size_t slot) {
    switch (target) {
        case Target::Last: dict_.Decode(dict_.LastEntry); break;
        case Target::Suffix: dict_.Decode(s_.SuffixEntry); break;
        case Target::CurrentWord: dict_.Decode(E(s_.CurrentWord), true); break;
        case Target::Slot: dict_.Decode(E(slot)); break;
    }
}

void TrStage::CutTrWordSlots(int variant) {
    // variant 0: "_" becomes a blank; 1: as 0 and a first word "i" becomes
    // "I"; 2: "_" is kept and every suffix slot is emptied.
    std::string t = variant == 2 ? s_.SentenceText : ReplaceAll(s_.SentenceText, "_", " ");
    for (std::size_t i = 1; i < kWordSlots; ++i) W(i).clear();
    std::string rebuilt;
    std::size_t n = 0;
    for (auto w : text::SplitViews(t, ' ')) {
        if (w.empty()) continue;
        if (n >= kMaxWords) {
            // Words past the sentence's capacity are handed on unchanged.
            s_.Overflow += (s_.Overflow.empty() ? "" : " ") + std::string(w);
            continue;
        }
        ++n;
        W(n) = Cut(w, kSlotMax);
        rebuilt += W(n) + " ";
    }
    if (variant == 1 && n >= 1 && W(1) == "i") W(1) = "I";
    if (variant == 2)
        for (auto& s : s_.SuffixSlots) s.clear();
    s_.SentenceText = rebuilt;
    s_.WordCount = n;
}

void TrStage::CollectRecordNumbers() {
    s_.RecordNumbers = " ";
    for (std::size_t i = 1; i <= s_.WordCount && HasEntrySlot(i); ++i) {
        const std::string& y = E(i).YDEK;
        std::size_t p = y.find("TSRT=");
        if (p == std::string::npos) continue;
        long d = 0;
        for (std::size_t k = p + 5; k < y.size() && IsDigit(y[k]) && d < 100000000; ++k) d = d * 10 + (y[k] - '0');
        s_.RecordNumbers += static_cast<char>((d / 256) % 256);
        s_.RecordNumbers += static_cast<char>(d % 256);
    }
}

void TrTrace::AddSorted(std::vector<std::string>& section, std::string line) {
    // The section is kept as a sorted list without repeated lines.
    section.push_back(std::move(line));
    std::sort(section.begin(), section.end());
    section.erase(std::unique(section.begin(), section.end()), section.end());
}

}  // namespace zelmor::tr_en
