#include "casedata/model/interview_slots.h"
// A seeded, deterministic generator of plausible case files, written with
// the system's own writer: answers within each item's options and bounds,
// fact ratings, tests partly answered, therapy plan and appointment
// protocols for first interviews, several interviews per client.  The same
// seed always gives the same files (apart from the scrambled personal
// fields, which the writer draws anew on every write).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace casegen {

struct Options {
    std::uint32_t Seed = 1;
    int Interviews = 3;              // interviews of each client (1..26)
    int ProtocolEntries = 40;        // appointment protocols of the first interview (0..1000)
    int PlanRows = 8;                // therapy-plan rows of the first interview (0..200)
    double AnswerShare = 0.85;       // share of items answered
    double TestShare = 0.6;          // share of tests taken; taken tests are mostly answered
    bool AllAnswered = false;        // every item and every test cell answered
    // Share of control-group clients (therapy form "k" in every interview
    // but a last termination or follow-up), spread evenly over the client
    // numbers: with 1/3 the clients 3, 6, 9, ...  The other files stay as
    // without it.
    double ControlShare = 0.0;
};

// Whether the client of that number is a control-group client.
bool IsControlClient(int clientNumber, const Options& options);

// A small deterministic random source (the same numbers on every platform).
class Random {
public:
    explicit Random(std::uint64_t seed);
    std::uint32_t Next();
    int Between(int lo, int hi);     // lo..hi inclusive
    bool Chance(double p);
private:
    std::uint64_t state;
};

// Writes the interviews of one client into CurrentFolder; returns the file
// name of the first interview.  The client number is 1..9999.
std::string WriteClient(int clientNumber, const Options& options);

// Writes `clients` clients numbered from 1 into CurrentFolder.
void WriteClients(int clients, const Options& options);

} // namespace casegen
