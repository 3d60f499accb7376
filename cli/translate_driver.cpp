/*
 * Runs a translate command from start to end. RunTranslate parses the options, opens the files,
 * loads the store and asks the direction for a plain translator, plus a trace one with --trace.
 * Text then goes through Translation::Piece, either once for the joined TEXT or per line or
 * paragraph from TranslateStream. Each piece is turned into code page 1254, translated, cleaned by
 * ToOutput and written as text or JSON. The replaced characters counted along the way are reported
 * once at the end.
 */
#include "cli/translate_driver.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <memory>

#include "cli/command.h"
#include "core/text/cp1254.h"
#include "core/text/input_preparation.h"
#include "core/text/split.h"

namespace zelmor::cli {

namespace {

struct Options {
    bool lines = false;
    bool trace = false;
    bool json = false;
    std::string data;
    std::string input_file;
    std::string output_file;
    std::set<std::string> direction_flags;
    std::vector<std::string> text;  // TEXT arguments
};

Options TakeOptions(std::vector<std::string> args, const TranslateDirection& direction) {
    Options o;
    o.lines = TakeFlag(args, "--lines");
    o.trace = TakeFlag(args, "--trace");
    o.json = TakeFlag(args, "--json");
    o.data = TakeOption(args, "--data");
    // The fallback is evaluated first, so "-i" is removed before "--input" is looked for; when
    // both are given, the --input value is used.
    o.input_file = TakeOption(args, "--input", TakeOption(args, "-i"));
    o.output_file = TakeOption(args, "--output", TakeOption(args, "-o"));
    for (const std::string& flag : direction.flags)
        if (TakeFlag(args, flag)) o.direction_flags.insert(flag);
    // "--" ends the options: everything after it is text ("-5 degrees").
    std::vector<std::string> after;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--") {
            after.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            args.resize(i);
            break;
        }
    // Only the arguments before "--" are checked, so "-- -x" translates "-x".
    RejectUnknownOptions(args);
    args.insert(args.end(), after.begin(), after.end());
    o.text = std::move(args);
    if (!o.text.empty() && !o.input_file.empty())
        throw UsageError("give the text either as arguments or with --input, not both");
    return o;
}

// Engine output as plain lines: CR LF and CR become line breaks (or blanks,
// for one-line output), and the blank the engine puts after a line break
// is dropped.
std::string ToOutput(const std::string& cp1254, bool one_line) {
    // Example: "Merhaba.\r\n Nasılsın? " becomes "Merhaba.\nNasılsın?", or "Merhaba. Nasılsın?"
    // with one_line. Blanks around each break are removed and the ends are trimmed; only spaces
    // are trimmed, not tabs.
    std::string t = text::ReplaceAll(cp1254, "\r\n", "\n");
    t = text::ReplaceAll(t, "\r", "\n");
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n') {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += one_line ? ' ' : '\n';
            while (i + 1 < t.size() && t[i + 1] == ' ') ++i;
        } else {
            out += t[i];
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    // Conversion back to UTF-8 comes only after the trimming done on the code page 1254 text.
    return text::Cp1254ToUtf8(out);
}

class Translation {
public:
    Translation(const Options& options, PieceTranslator plain, PieceTranslator trace, std::ostream& out)
        : options_(options), plain_(std::move(plain)), trace_(std::move(trace)), out_(out) {}

    // Translates one piece (a line or a paragraph) and writes it.
    void Piece(const std::vector<std::string>& utf8_lines) {
        std::string source, cp;
        for (std::size_t i = 0; i < utf8_lines.size(); ++i) {
            // line_no_ keeps counting across pieces; the byte offset in the error is made 1-based.
            ++line_no_;
            text::PreparedInput p = text::PrepareInput(utf8_lines[i]);
            if (p.invalid_at)
                throw std::runtime_error("line " + std::to_string(line_no_) + ": invalid UTF-8 at byte " +
                                         std::to_string(*p.invalid_at + 1));
            replaced_ += p.replaced;
            source += (i ? "\n" : "") + utf8_lines[i];
            // The engine gets a paragraph's lines joined by CR LF, while the JSON source keeps
            // them joined by LF.
            cp += (i ? "\r\n" : "") + p.cp1254;
        }
        const bool one_line = options_.lines;
        // An empty piece, such as an empty line with --lines, is written as an empty line without
        // calling the engine.
        std::string translation = cp.empty() ? std::string() : ToOutput(plain_(cp), one_line);
        if (options_.json) {
            nlohmann::json object = {{"source", source}, {"translation", translation}};
            // trace_ is set only when options_.trace is, and it is called only under that flag,
            // because an empty PieceTranslator would throw std::bad_function_call.
            if (options_.trace) object["trace"] = cp.empty() ? std::string() : ToOutput(trace_(cp), false);
            out_ << object.dump() << '\n';
        } else if (options_.trace) {
            out_ << (cp.empty() ? std::string() : ToOutput(trace_(cp), false)) << '\n';
        } else {
            out_ << translation << '\n';
        }
        // Flushing after each piece sends --lines output down a pipe as soon as its line is read;
        // a failed write ends the run with exit code 1 through main().
        out_.flush();
        if (!out_) throw std::runtime_error("cannot write the translation");
    }
    // The blank line between paragraphs.
    void ParagraphBreak() {
        // JSON output stays one object per line, with no blank lines.
        if (!options_.json) out_ << '\n';
    }
    std::size_t Replaced() const { return replaced_; }

private:
    const Options& options_;
    PieceTranslator plain_, trace_;
    std::ostream& out_;
    std::size_t line_no_ = 0;
    std::size_t replaced_ = 0;
};

// Reads `in` line by line: each line is a piece (--lines), or lines are
// gathered into paragraphs ended by a blank line.
void TranslateStream(std::istream& in, const Options& options, Translation& translation) {
    std::vector<std::string> paragraph;
    bool wrote_paragraph = false;
    auto flush_paragraph = [&] {
        // Only non-empty paragraphs are written, so a run of blank lines gives a single break and
        // no break comes before the first paragraph.
        if (paragraph.empty()) return;
        if (wrote_paragraph) translation.ParagraphBreak();
        translation.Piece(paragraph);
        paragraph.clear();
        wrote_paragraph = true;
    };
    for (std::string line; std::getline(in, line);) {
        // Drops the CR of a CR LF file, which is read in binary mode.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (options.lines) {
            translation.Piece({line});
        } else if (line.find_first_not_of(" \t") == std::string::npos) {
            flush_paragraph();
        } else {
            paragraph.push_back(std::move(line));
        }
    }
    // bad() tells a read error apart from the normal end of input, which getline also reports by
    // failing.
    if (in.bad()) throw std::runtime_error("cannot read the input");
    flush_paragraph();
}

}  // namespace

int RunTranslate(std::vector<std::string> args, const TranslateDirection& direction) {
    const Options options = TakeOptions(std::move(args), direction);

    // Both files are opened before the dictionaries load, so a bad path fails first; -o truncates
    // an existing file.
    std::ifstream file_in;
    if (!options.input_file.empty()) {
        file_in.open(options.input_file, std::ios::binary);
        if (!file_in) throw std::runtime_error("cannot open '" + options.input_file + "'");
    }
    std::ofstream file_out;
    if (!options.output_file.empty()) {
        file_out.open(options.output_file, std::ios::binary | std::ios::trunc);
        if (!file_out) throw std::runtime_error("cannot write '" + options.output_file + "'");
    }
    std::ostream& out = options.output_file.empty() ? std::cout : file_out;

    store::DictionaryStore store;
    if (!LoadStore(store, options.data.empty() ? ProgramDir() : std::filesystem::path(options.data), direction.needs))
        return 1;
    PieceTranslator plain = direction.make(store, false, options.direction_flags);
    // With --trace, two engines are built: one for the translation and one for the trace.
    PieceTranslator trace = options.trace ? direction.make(store, true, options.direction_flags) : PieceTranslator();
    Translation translation(options, std::move(plain), std::move(trace), out);

    if (!options.text.empty()) {
        std::string joined;
        // The TEXT arguments form one piece joined by single spaces: hello and world given as two
        // arguments are translated as "hello world".
        for (std::size_t i = 0; i < options.text.size(); ++i) joined += (i ? " " : "") + options.text[i];
        translation.Piece({joined});
    } else {
        // A byte-order mark at the start of a file is dropped by the input
        // preparation like any other.
        TranslateStream(options.input_file.empty() ? std::cin : file_in, options, translation);
    }
    if (const std::string note = text::ReplacedCharactersNote(translation.Replaced()); !note.empty())
        std::cerr << "note: " << note << '\n';
    return 0;
}

}  // namespace zelmor::cli
