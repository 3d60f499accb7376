#include "cli/command.h"

#include <cctype>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

#include "core/store/data_location.h"
#include "core/text/cp1254.h"

namespace zelmor::cli {

std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

bool RegisterCommand(Command c) {
    Commands().push_back(std::move(c));
    return true;
}

std::filesystem::path ProgramDir() {
    std::error_code ec;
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

void ConsoleLoadUi::ReadError(std::string_view text) {
    std::cerr << "read error: " << text << "\n";
}

bool LoadStore(store::DictionaryStore& store, const std::filesystem::path& dir) {
    ConsoleLoadUi ui;
    auto outcome = store::LoadDictionaryStore(store, dir.empty() ? ProgramDir() : dir, ui);
    return !outcome.StoppedOnReadError;
}

std::string TakeOption(std::vector<std::string>& args, const std::string& name,
                       const std::string& fallback) {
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
