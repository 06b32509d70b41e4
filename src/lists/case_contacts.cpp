/*
 * Fills the client, birth and contact columns of the case table from the files of each case, then
 * turns the table into the lines of a "$"-separated list document. The first file of a case sets
 * its row; the later files add what the row does not yet contain. RunFollowUpList runs the whole
 * chain: index, contacts, checks, lines, document, result display. The functions hand data on
 * through the global case table and the current-case globals, so their order matters.
 */
#include "lists/case_contacts.h"

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_tools.h"
#include "lists/case_checks.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"
#include "lists/list_documents.h"

namespace {

constexpr int TopicFS = 29;

// The separator goes in only between parts, so a row that starts empty gets no leading "; ".
void AppendPart(std::string& row, const std::string& part)
{
    if (!row.empty()) row += "; ";
    row += part;
}

// The social-service contact of a file: supplement 3 of FS08.
std::string SocialServiceContact(const std::string& name)
{
    // The item arrives in the global working tables and is fetched from there, so the text must be
    // copied out before the next read.
    ReadItemFromFile(name, TopicFS, 8);
    return WorkingExtraFields[TopicFS][8][3];
}

struct TContactFields {
    std::string Address, Phone, EMail;
};

TContactFields CurrentContactFields()
{
    // Returns copies, so the contact fields stay as they are while the social-service item is read
    // from the same file.
    return {CurrentAddress, CurrentPhone, CurrentEMail};
}

} // namespace

// This is a plain substring test: a shorter entry that occurs inside a longer one already in the
// row counts as present.
bool TextContains(const std::string& text, const std::string& part)
{
    return part.empty() || text.find(part) != std::string::npos;
}

void CollectCaseContacts(const std::function<void(std::int32_t, std::int32_t)>& progress)
{
    const TCaseListRun run;
    // Rows are emptied but not removed, element 0 included. AppendPart and the duplicate tests
    // below build on the old text, so a second run would otherwise add to the first.
    for (TCaseTexts* column : {&CaseClientNames, &CaseBirthDates, &CaseBirthPlaces, &CaseContacts})
        for (std::string& row : *column) row.clear();
    std::int32_t further = 0;
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        if (progress) progress(k, CaseCount);
        else SetBatchProgress(k, CaseCount);
        const auto files = FindCaseFiles(CaseFilesMask(CaseKeys[k]));
        // A case without files keeps blank columns.
        if (files.empty()) continue;

        const std::string firstName = files.front().filename().string();
        ReadCaseHeaderOnce(firstName);
        // The header is read unsplit, so this is the whole "Name, Vorname" field and not the
        // surname alone.
        const std::string nameField = CurrentSurname;
        const std::string birthDate = CurrentBirthDate;
        CaseClientNames[k] = nameField;
        CaseBirthDates[k] = birthDate;
        CaseBirthPlaces[k] = CurrentBirthPlace;
        std::string& contacts = CaseContacts[k];
        // A death text in the first file takes the place of that file's contacts; later files
        // without one can still append theirs.
        if (!CurrentDeathText.empty()) {
            contacts = "Verstorben " + CurrentDeathText;
        } else {
            const TContactFields fields = CurrentContactFields();
            // The length limits count bytes: an address, phone or e-mail needs at least six, a
            // social-service contact at least three.
            if (fields.Address.size() > 5) AppendPart(contacts, fields.Address);
            if (fields.Phone.size() > 5) AppendPart(contacts, "Tel.: " + fields.Phone);
            if (fields.EMail.size() > 5) AppendPart(contacts, "eMail: " + fields.EMail);
            const std::string social = SocialServiceContact(firstName);
            if (social.size() > 2) AppendPart(contacts, "SozDienst, BWH: " + social);
        }
        if (CaseFileCounts[k] <= 1) continue;

        for (std::size_t f = 1; f < files.size(); ++f) {
            const std::string name = files[f].filename().string();
            ReadCaseHeaderOnce(name);
            const std::string otherName = CurrentSurname;
            const std::string otherBirth = CurrentBirthDate;
            // Name and birth date must both differ before a file counts as another client, so a
            // mistyped date under the same name adds nothing. The text test keeps a client with
            // several files from being added and counted again.
            if (otherName != nameField && otherBirth != birthDate &&
                !TextContains(CaseClientNames[k], otherName + ", " + otherBirth)) {
                CaseClientNames[k] += ", " + birthDate + " !! " + otherName + ", " + otherBirth;
                ++further;
            }
            if (CurrentBirthPlace.size() > 2 && !TextContains(CaseBirthPlaces[k], CurrentBirthPlace))
                AppendPart(CaseBirthPlaces[k], CurrentBirthPlace);
            if (!CurrentDeathText.empty()) continue;
            const TContactFields fields = CurrentContactFields();
            if (fields.Address.size() > 5 && !TextContains(contacts, fields.Address)) AppendPart(contacts, fields.Address);
            if (fields.Phone.size() > 5 && !TextContains(contacts, fields.Phone))
                AppendPart(contacts, "Tel.: " + fields.Phone);
            if (fields.EMail.size() > 5 && !TextContains(contacts, fields.EMail))
                AppendPart(contacts, "eMail: " + fields.EMail);
            const std::string social = SocialServiceContact(name);
            if (social.size() > 2 && !TextContains(contacts, social)) AppendPart(contacts, "SozDienst, BWH: " + social);
        }
    }
    CaseClientNames[0] = std::to_string(further);
}

TListLines FollowUpListLines()
{
    // Five lines come before the rows, so case k stands at index k + 4.
    TListLines lines = {"ZELVARION Katamneseliste" + std::string(ArchiveModeFlag ? " (Archiv)" : "") + " vom " +
                            TodayText,
                        "", "Im Verzeichnis insgesamt: " + std::to_string(CaseCount) + " Fälle", "",
                        "ZV-Nr.$Beginn$letzte Befragung$beendet$Katamnesen$zuständig$Klient$Geburtsdatum$Geburtsort$"
                        "Kontakt"};
    for (std::int32_t k = 1; k <= CaseCount; ++k) {
        // A count of -1 leaves the column blank, while 0 is printed as "0".
        const std::string followUps = CaseFollowUpCounts[k] == -1 ? std::string() : std::to_string(CaseFollowUpCounts[k]);
        // The ten fields must keep the order of the column titles above.
        lines.push_back(CaseKeys[k] + "$" + CaseFirstInterviewTexts[k] + "$" + CaseLastInterviewTexts[k] + "$" +
                        CaseTerminationTexts[k] + "$" + followUps + "$" + CaseLastTherapists[k] + "$" +
                        CaseClientNames[k] + "$" + CaseBirthDates[k] + "$" + CaseBirthPlaces[k] + "$" +
                        CaseContacts[k]);
    }
    return lines;
}

bool WriteFollowUpList(const TListLines& lines)
{
    return WriteListDocument("Listen", ListDocumentName("ZV_Katamneseliste"), lines);
}

void RunFollowUpList()
{
    const TCaseListRun run;
    {
        // The block ends before the results are shown, so the planner mode is already restored by
        // then. Inside it, the index comes before the contacts, and the last interviews before the
        // task check.
        const TOutsidePlannerMode checks;
        InitCatalogue();
        BuildCaseIndex();
        CollectCaseContacts();
        FindLastInterviewPerCase();
        CheckCaseTasks();
    }
    const TListLines lines = FollowUpListLines();
    ShowListRunResult(lines, WriteFollowUpList(lines), CaseCount);
}
