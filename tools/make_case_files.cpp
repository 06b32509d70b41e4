// Writes generated case files for benchmarks and statistics runs:
//   make_case_files FOLDER [CLIENTS] [SEED] [INTERVIEWS] [KRIMINALITAET]
// The folder must exist; its case files of the same numbers are replaced.
// The files are written for a program with the default options, the
// criminality option off, or with KRIMINALITAET 1 for the offender version.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [CLIENTS] [SEED] [INTERVIEWS] [KRIMINALITAET]\n", argv[0]);
        return 2;
    }
    CurrentFolder = argv[1];
    if (!std::filesystem::is_directory(CurrentFolder)) {
        std::fprintf(stderr, "%s: no such folder\n", argv[1]);
        return 1;
    }
    const int clients = argc > 2 ? std::atoi(argv[2]) : 20;
    casegen::Options options;
    options.Seed = argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1;
    options.Interviews = argc > 4 ? std::atoi(argv[4]) : 3;
    options.Criminality = argc > 5 && std::atoi(argv[5]) == 1;
    Places[1] = "meine Praxis";
    PlaceCodes[1] = "p";
    PlaceAmbulantFlags[1] = true;
    Places[2] = "meine Station";
    PlaceCodes[2] = "s";
    PlaceAmbulantFlags[2] = false;
    InitCatalogue();
    casegen::WriteClients(clients < 1 ? 1 : (clients > 9999 ? 9999 : clients), options);
    std::printf("%d clients written to %s\n", clients, argv[1]);
    return 0;
}
