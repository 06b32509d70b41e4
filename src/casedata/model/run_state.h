// The state of the run: the selection and modes of the interview form, the
// start and case folders, the rights of the user, the screen, and the modes
// the main-menu commands set.
#pragma once

#include <cstdint>
#include <filesystem>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

inline Bounded<Byte, 1, 30> TopicSelected{};
inline Bounded<Bounded<Byte, 1, 60>, 1, 30> ItemSelected{};
inline Bounded<Bounded<Byte, 1, 60>, 1, 30> ShortFormSelection{};
inline bool ShortFormFlag = false;
inline bool CompletenessCheckFlag = false;
inline bool ClientModeFlag = false;
inline bool FactCheckModeFlag = false;
inline bool GlmRatingModeFlag = false;
inline bool InspectionModeFlag = false;
// The therapist view's "Anamnese-Inspektion": the interview form shows the
// stored answers and takes no input; nothing of the record changes.
inline bool AnswerInspectionFlag = false;
inline bool AnswersReadOnly() { return AnswerInspectionFlag && InspectionModeFlag && !FactCheckModeFlag; }
inline std::int32_t CurrentTopic = 1;
inline std::int32_t CurrentItem = 1;
// The run that the case window or the therapist view starts: tests first,
// the anamnesis after the tests, the therapist's rating run.
inline bool TestsFirstFlag = false;
inline bool AnamnesisAfterTestsFlag = false;
inline bool OtherRatingRunFlag = false;

inline bool ArchiveModeFlag = false;
// The start folder of the run and the case folder in use ("Aktuell", or
// "Archiv" in archive mode); every case file path is built from these.
inline std::filesystem::path StartFolder;
inline std::filesystem::path CurrentFolder;
// Result of the last case-header read: the file was no case file.
inline bool NotACaseFileFlag = false;
inline bool DeveloperModeFlag = false;
inline bool AdminRightFlag = false;

// The screen as read at start-up and by the form scaling.
inline std::int32_t ScreenPixelsPerInch = 96;
inline std::int32_t ScreenWidth = 0;
inline std::int32_t ScreenHeight = 0;

// Set by the main-menu commands: the next opening of a case starts by
// clearing all case data; the planner form's mode.
inline bool ReloadClientFlag = false;
inline bool PlannerTasksModeFlag = false;
inline bool PlannerClientListModeFlag = false;
inline bool PlannerRiskListModeFlag = false;
// The number of case files the batch-tool window counted when it was set up
// for its mode (and that the export and the group statistics count).
inline std::int32_t FolderCaseFileCount = 0;
