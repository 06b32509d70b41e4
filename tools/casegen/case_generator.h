// A seeded, deterministic generator of plausible case files, written with
// the system's own writer: answers within each item's options and bounds,
// fact ratings, tests partly answered, therapy plan and appointment
// protocols for first interviews, several interviews per client with the
// same master data.  Each file is what the program writes when it opens the
// interview and saves it unchanged, through the master data, a step of the
// interview, a test run left by Escape or the therapy plan's save: multiple
// choices in the interview's encoding, every answer one the interview takes
// when it shows the item (each number within the bounds it checks it
// against, those its wording derives from the other answers among them;
// Good-Lives-Model items with one box or two neighbouring ones; open items
// with the answer "Weiter" stores for them), no supplement without its
// item's answer, no supplement the item does not show,
// plan rows the plan check accepts, the steps of the reading, the
// interview's rules and the answers the master data's save fills have run
// over the answers, the test cells a test run excludes are marked so, the
// offence group is the one the master data's dialog takes from the charges,
// and the protocol entries are
// stored by their columns as the protocol form stores them (impressions only
// where the entry shows them, and then every pair ticked, as the acute mode's
// check asks), dated between the first and the last interview.  The files are written for the options
// of the program that is to open them (the criminality option decides the
// wording, and with it the notes FS06 holds and the name of topic 11); a
// client's interviews follow each other in time, and the age in the header
// is the one the program gives from the birth and the interview date.  The
// same seed always gives the same files (apart from the scrambled personal
// fields, which the writer draws anew on every write).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace casegen {

struct Options {
    std::uint32_t Seed = 1;
    int Interviews = 3;              // interviews of each client (1..26)
    int ProtocolEntries = 40;        // appointment protocols of the first interview (0..1000)
    int PlanRows = 8;                // therapy-plan rows of the first interview (0..200)
    double AnswerShare = 0.85;       // share of items answered
    double TestShare = 0.6;          // share of tests taken; taken tests are mostly answered
    bool AllAnswered = false;        // every item and every test cell answered (but what the rules empty)
    // Share of control-group clients (therapy form "k" in every interview
    // but a last termination or follow-up), spread evenly over the client
    // numbers: with 1/3 the clients 3, 6, 9, ...  The other files stay as
    // without it.
    double ControlShare = 0.0;
    // The criminality option ("Kriminalität") of the program the files are
    // written for: on, the offender version's wording; off, the general
    // wording of the program's default options (FS06 with one note, topic 11
    // "Krankenhausaufenthalt/Unterbringung").  Unset: the option the program
    // has in force, as its installed options loader gives it.  The other
    // options (the places among them) are those in force.
    std::optional<bool> Criminality;
};

// The share of control-group clients of the folders make_case_files writes:
// every third client, so that paired matching over them finds pairs.
inline constexpr double ToolControlShare = 1.0 / 3;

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
// name of the first interview.  The client number is 1..9999.  Its records
// stay in Interviews; the catalogue is left built with the options in force.
std::string WriteClient(int clientNumber, const Options& options);

// Writes `clients` clients numbered from 1 into CurrentFolder.
void WriteClients(int clients, const Options& options);

// The text the program writes for the case file of CurrentFolder when it
// opens the interview (the client's first interview read first) and saves
// it unchanged, in the options in force, with the header lines as read (the
// save of a step of the interview); with `interviewRules` after the
// interview's rules ran over it as at every step of the interview.  Empty
// when a file cannot be read.  It leaves the case open.
std::string TextSavedUnchanged(const std::string& name, bool interviewRules = false);
// The same in the options a file was generated with, and with the header
// lines built again from the master data read, as every save of the master
// data builds them (the age from the birth and the interview date): what a
// generated file must be, line by line.
std::string TextSavedUnchanged(const std::string& name, const Options& options, bool interviewRules = false);
// A case file's text with its scrambled personal fields decoded: two writes
// of the same case give the same text (the writer scrambles anew each time).
std::string WithPersonalFieldsDecoded(const std::string& text);

} // namespace casegen
