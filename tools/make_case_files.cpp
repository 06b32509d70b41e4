// Writes generated case files for benchmarks and statistics runs:
//   make_case_files [--replace] FOLDER [CLIENTS] [SEED] [INTERVIEWS] [KRIMINALITAET]
// The folder must exist.  A folder that already holds case files of the
// client numbers to be written is refused, with the files named, unless
// --replace is given; then those files are removed before the new ones are
// written, so the folder holds one client of each number.  Every third
// client is a control-group client, so that paired matching finds pairs.  The files are written for
// a program with the default options, the criminality option off, or with
// KRIMINALITAET 1 for the offender version.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"

namespace {

void Usage(std::FILE* to, const char* program)
{
    std::fprintf(to,
                 "usage: %s [--replace] FOLDER [CLIENTS] [SEED] [INTERVIEWS] [KRIMINALITAET]\n"
                 "\n"
                 "Writes the case files of CLIENTS generated clients (default 20, at most 9999), numbered\n"
                 "from 1, with INTERVIEWS interviews each (default 3), from the seed SEED (default 1), into\n"
                 "the existing folder FOLDER.  KRIMINALITAET 1 writes them for the offender version\n"
                 "(the criminality option on); without it for the default options.\n"
                 "\n"
                 "Every third client is a control-group client (therapy form \"Keine Therapie (KG)\").\n"
                 "\n"
                 "A folder that already holds case files of these client numbers is left as it is and\n"
                 "the files are named; --replace removes them and writes the new clients in their place.\n",
                 program);
}

// The case files ("*.ani") of CurrentFolder whose client number, the four
// digits before the sex letter, is 1..clients.
std::vector<std::string> CaseFilesOfNumbers(int clients)
{
    std::vector<std::string> found;
    for (const std::filesystem::path& path : FindCaseFiles("*.ani")) {
        const std::string name = path.filename().string();
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (name.size() < 9 || !std::all_of(name.begin(), name.begin() + 4, digit) || digit(name[4])) continue;
        const int number = std::atoi(name.substr(0, 4).c_str());
        if (number >= 1 && number <= clients) found.push_back(name);
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<const char*> args;
    bool replace = false;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
            Usage(stdout, argv[0]);
            return 0;
        }
        if (std::strcmp(argv[k], "--replace") == 0) replace = true;
        else if (argv[k][0] == '-' && argv[k][1] == '-') {
            std::fprintf(stderr, "%s: unknown option %s\n\n", argv[0], argv[k]);
            Usage(stderr, argv[0]);
            return 2;
        } else args.push_back(argv[k]);
    }
    if (args.empty() || args.size() > 5) {
        Usage(stderr, argv[0]);
        return 2;
    }
    CurrentFolder = args[0];
    if (!std::filesystem::is_directory(CurrentFolder)) {
        std::fprintf(stderr, "%s: no such folder\n", args[0]);
        return 1;
    }
    int clients = args.size() > 1 ? std::atoi(args[1]) : 20;
    clients = clients < 1 ? 1 : (clients > 9999 ? 9999 : clients);
    casegen::Options options;
    options.Seed = args.size() > 2 ? static_cast<std::uint32_t>(std::strtoul(args[2], nullptr, 10)) : 1;
    options.Interviews = args.size() > 3 ? std::atoi(args[3]) : 3;
    options.Criminality = args.size() > 4 && std::atoi(args[4]) == 1;
    options.ControlShare = casegen::ToolControlShare;

    const std::vector<std::string> existing = CaseFilesOfNumbers(clients);
    if (!existing.empty() && !replace) {
        std::fprintf(stderr, "%s: %s already holds %zu case file(s) of client numbers 1 to %d; nothing written:\n",
                     argv[0], args[0], existing.size(), clients);
        for (const std::string& name : existing) std::fprintf(stderr, "  %s\n", name.c_str());
        std::fprintf(stderr, "Give --replace to write over them.\n");
        return 1;
    }
    if (!existing.empty()) {
        std::printf("replacing %zu case file(s) of client numbers 1 to %d in %s\n", existing.size(), clients,
                    args[0]);
        // The new files of a number take the place of all the old ones: a
        // client's files of another sex letter or therapy form would stay
        // beside them as a second client of that number.
        for (const std::string& name : existing) {
            std::error_code ec;
            if (!std::filesystem::remove(CurrentFolder / name, ec) || ec) {
                std::fprintf(stderr, "%s: cannot remove %s: %s; stopped before writing\n", argv[0], name.c_str(),
                             ec ? ec.message().c_str() : "not found");
                return 1;
            }
        }
    }

    Places[1] = "meine Praxis";
    PlaceCodes[1] = "p";
    PlaceAmbulantFlags[1] = true;
    Places[2] = "meine Station";
    PlaceCodes[2] = "s";
    PlaceAmbulantFlags[2] = false;
    InitCatalogue();
    casegen::WriteClients(clients, options);
    std::printf("%d clients written to %s\n", clients, args[0]);
    return 0;
}
