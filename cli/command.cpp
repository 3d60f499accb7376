/*
 * Keeps the registry of commands and the helpers the commands share: finding the data folder,
 * loading the dictionary store with terminal messages, and taking options out of an argument list.
 * A command first takes its own flags and options, which removes them from args. It then calls
 * RejectUnknownOptions on what is left, and whatever remains is its text.
 */
#include "cli/command.h"

#include <cctype>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

#include "core/store/data_location.h"
#include "core/text/cp1254.h"

namespace zelmor::cli {

// A function-local static is built on first use, so the ZELMOR_CLI_COMMAND initialisers in other
// files can register before main() whatever order the files are initialised in.
std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

// Returns a bool only so that the macro can store the call in a static constant; commands are kept
// in the order they register, and duplicates are not checked.
bool RegisterCommand(Command c) {
    Commands().push_back(std::move(c));
    return true;
}

std::filesystem::path ProgramDir() {
    std::error_code ec;
    // /proc/self/exe names the running executable on Linux; when it cannot be read, the current
    // folder serves as the program folder.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return store::ResolveDataDir(exe.parent_path());
}

void ConsoleLoadUi::Warning(std::string_view text) {
    std::cerr << text::Cp1254ToUtf8(text) << "\n";
}

std::optional<std::filesystem::path> ConsoleLoadUi::ChooseFile(std::string_view) {
    return std::nullopt;
}

void ConsoleLoadUi::Refused(const store::FileProblem& problem) {
    std::cerr << "error: " << problem.Message() << "\n";
}

bool LoadStore(store::DictionaryStore& store, const std::filesystem::path& dir, Needs needs) {
    ConsoleLoadUi ui;
    const std::filesystem::path from = dir.empty() ? ProgramDir() : dir;
    auto outcome = store::LoadDictionaryStore(store, from, ui);
    // A damaged file of the other direction has been reported; it does not
    // stop a command that never reads it.
    for (const store::FileProblem& p : outcome.Problems) {
        // Problems are matched by file name alone, so a user dictionary counts for its direction.
        // With Needs::EnTr, a problem in kTrEnFile or kTrUserFile is skipped; any other problem
        // fails the load, and under Needs::Nothing every problem does.
        const std::string name = std::filesystem::path(p.file).filename().string();
        const bool en = name == store::kEnTrFile || name == store::kEnUserFile;
        const bool tr = name == store::kTrEnFile || name == store::kTrUserFile;
        if ((needs == Needs::EnTr && tr) || (needs == Needs::TrEn && en)) continue;
        return false;
    }
    // A main dictionary holds at least its header and closing lines.
    const bool missing = (needs == Needs::EnTr && store.EnTrKeys.size() < 2) ||
                         (needs == Needs::TrEn && store.TrEnKeys.size() < 2);
    if (missing) {
        std::cerr << "error: no " << (needs == Needs::EnTr ? store::kEnTrFile : store::kTrEnFile) << " in "
                  << from.string() << "; compile it with: zelmor-cli dict build --data data --out " << from.string()
                  << "\n";
        return false;
    }
    return true;
}

std::string TakeOption(std::vector<std::string>& args, const std::string& name,
                       const std::string& fallback) {
    // Only the first occurrence is taken, as "--data DIR" or "--data=DIR"; a repeated option stays
    // in args for the caller.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
            std::string v = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            return v;
        }
        if (args[i].rfind(name + "=", 0) == 0) {
            std::string v = args[i].substr(name.size() + 1);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return v;
        }
    }
    return fallback;
}

void RejectUnknownOptions(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        // "-5" is a number to translate, not an option.
        if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1])))
            throw UsageError("unknown option '" + a + "'");
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i] == name) {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

}  // namespace zelmor::cli
