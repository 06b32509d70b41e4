#include "shell/startup.h"

#include <unistd.h>

#include "casedata/casefile/rename_journal.h"
#include "casedata/model/helpers.h"
#include "casedata/model/run_state.h"
#include "platform/atomic_file.h"
#include "platform/desktop.h"
#include "platform/folder_lock.h"
#include "platform/sound.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/installation_settings.h"
#include "shell/shell_state.h"

namespace fs = std::filesystem;

fs::path ManualFile() { return StartFolder / "Handbuch" / "ZELVARION Handbuch.pdf"; }

std::string WelcomeText()
{
    const std::string paragraphEnd = "\r\n\r\n";
    std::string text = "Herzlich willkommen bei ZELVARION! - Erste Schritte" + paragraphEnd;
    text += "ZELVARION ist ein umfangreiches Programmsystem, das weit mehr leistet als die Auswertung einzelner "
            "Tests oder Fragebögen: Es bietet neue, aussagekräftige Kennwerte wie \"Ressourcen-Defizite-"
            "Quotienten\" (RDQ), \"Situative Belastungswerte\" (SBW) und situative \"Stärken-Schwächen-"
            "Verteilungen\" (SSV). Sie ergeben ein weit differenzierteres Bild als herkömmliche "
            "Persönlichkeitsprofile und liefern oft auch dann noch Befunde, wenn ein Klient Probleme zu "
            "leugnen oder zu verbergen versucht." + paragraphEnd;
    text += "Die Testdarbietung ist mehrsprachig: Vor oder während der Darbietung der Fragen kann die Sprache "
            "gewechselt werden, neben Deutsch und Englisch unter anderem Arabisch, Farsi/Persisch, Türkisch, "
            "Spanisch, Portugiesisch und Vietnamesisch. So eignen sich die Tests auch für Klienten mit "
            "Migrationshintergrund." + paragraphEnd;
    text += "Datenschutz: Die Nutzung von ZELVARION ist durch ein Passwort geschützt. Beim ersten Aufruf gilt das "
            "werkseitige Benutzer-Passwort \"" + InstallationSettings().UsageCode +
            "\". Bitte legen Sie gleich bei der ersten Nutzung im Menü \"Optionen\" ein persönliches "
            "Benutzer-Passwort fest. Mit dieser Vorkehrung können Klienten Tests und Anamnese selbst am "
            "Bildschirm beantworten; das spart Zeit und vermeidet Übertragungsfehler." + paragraphEnd;
    std::error_code ec;
    const std::string manual =
        fs::is_regular_file(ManualFile(), ec)
            ? "Orientierung: Das Nutzerhandbuch finden Sie als PDF im Ordner \"Handbuch\"; außerdem sind zahlreiche "
              "Hilfefunktionen eingebaut."
            : "Orientierung: Ein Nutzerhandbuch liegt dieser Installation nicht bei. Legen Sie eines als \"ZELVARION "
              "Handbuch.pdf\" in den Ordner \"Handbuch\" des Startordners, dann öffnet es der Menüpunkt "
              "\"Handbuch öffnen\" im Menü \"Hilfe\". Außerdem sind zahlreiche Hilfefunktionen eingebaut.";
    text += manual + " Bei Fragen erreichen Sie den Kundendienst per E-Mail unter " +
            InstallationSettings().SupportContact +
            " (bitte mit Angabe einer Rückrufnummer). Wir helfen Ihnen bei der Installation, der Anwendung und "
            "der Interpretation der Ergebnisse." + paragraphEnd;
    return text;
}

bool PrepareStart(const fs::path& startFolder)
{
    CurrentFolder = startFolder;
    StartFolder = CurrentFolder;
    InitCatalogue();

    std::error_code ec;
    FirstStartFlag = !fs::exists(StartFolder / "Essential" / "useropt.zv", ec);
    zv::Desktop& desktop = zv::DesktopServices();
    if (desktop.FirstStartMarkerExists()) {
        FirstStartFlag = false;
    } else {
        desktop.CreateFirstStartMarker();
    }
    if (FirstStartFlag && !SpecialEditionFlag) zv::ShowMessage(WelcomeText());

    if (AccessCodeMatches(UserAccessCode, FactoryAccessCodes().User)) return true;
    const std::string answer =
        zv::Ui().AskPassword("Passwort", "Geben Sie das Passwort für die Benutzung von ZELVARION ein!");
    if (AccessCodeMatches(UserAccessCode, answer)) return true;
    if (SoundFlag) zv::Sound().Play(StartFolder / "Essential" / "ZV_Failed.wav");
    zv::ShowMessage("Falsches Passwort!");
    return false;
}

bool DisplayHintDue(std::int32_t width, std::int32_t pixelsPerInch) { return width > 1900 && pixelsPerInch < 100; }

std::string DisplayHintText(std::int32_t width, std::int32_t height)
{
    return "Die aktuelle Bildschirmauflösung beträgt " + FormatNumber(0, width) + " x " + FormatNumber(0, height) +
           " px, so daß die Darstellung eventuell zu klein wirkt. " +
           "Um die Darstellung zu vergrößern, wählen Sie in den Anzeigeeinstellungen (Systemsteuerung von " +
           "Windows) eine geringere Auflösung oder eine höhere Skalierung!";
}

void RemoveCrashedWriteTemporaries()
{
    // The start folder itself holds the emergency copy of an interview.
    zv::RemoveLeftoverTemporaries(StartFolder);
    for (const char* folder : {"Essential", "Aktuell", "Archiv", "Export"})
        zv::RemoveLeftoverTemporaries(StartFolder / folder);
}

void ReadScreenMetrics()
{
    const zv::ScreenMetrics screen = zv::DesktopServices().PrimaryScreen();
    ScreenPixelsPerInch = zv::EffectivePixelsPerInch(screen.PixelsPerInch);
    ScreenWidth = screen.WidthPixels;
    ScreenHeight = screen.HeightPixels;
}

fs::path StartFolderLockFile() { return StartFolder / "Essential" / "ZV.lock"; }

namespace {

// Two programs over the same case files would each save a case from what
// they read into memory, the later save undoing the other's without a word;
// and a second start would clear the first one's temporary files.  So the
// program holds the start folder for as long as it runs.
bool HoldStartFolder()
{
    static zv::FolderLock lock;
    const fs::path file = StartFolderLockFile();
    if (lock.Held() && lock.File() == file) return true;
    switch (lock.Take(file)) {
    case zv::FolderLock::Result::Taken: return true;
    // A folder that cannot hold the lock file (a read-only "Essential"): the
    // locks of the case folders hold the start folder (HoldCaseFolders).
    case zv::FolderLock::Result::NotPossible: return true;
    case zv::FolderLock::Result::HeldElsewhere: break;
    }
    zv::ShowMessage("ZELVARION ist mit dem Startordner \"" + StartFolder.string() +
                    "\" bereits geöffnet. Zwei Programme über denselben Fällen würden ihre Eingaben gegenseitig "
                    "überschreiben - bitte arbeiten Sie in dem Programm weiter, das schon läuft. ZELVARION wird "
                    "beendet.");
    return false;
}

// The case folders are held besides, where the cases are written: the lock
// of a folder needs no write access anywhere, cannot be deleted beside the
// folder, and meets a second start folder whose "Aktuell" is the same folder
// through a link.  Where a writable case folder cannot be locked, another
// program could save over this one's cases unseen: the program ends.
bool HoldCaseFolders()
{
    static zv::FolderLock locks[2];
    const char* const folders[] = {"Aktuell", "Archiv"};
    for (int k = 0; k < 2; ++k) {
        const fs::path folder = StartFolder / folders[k];
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            locks[k].Release();
            continue;
        }
        if (locks[k].Held() && locks[k].File() == folder) continue;
        switch (locks[k].Take(folder)) {
        case zv::FolderLock::Result::Taken: continue;
        case zv::FolderLock::Result::HeldElsewhere:
            zv::ShowMessage("Der Fallordner \"" + folder.string() +
                            "\" wird bereits von einem anderen ZELVARION-Programm benutzt, womöglich über einen "
                            "anderen Startordner. Zwei Programme über denselben Fällen würden ihre Eingaben "
                            "gegenseitig überschreiben - bitte arbeiten Sie in dem Programm weiter, das schon läuft. "
                            "ZELVARION wird beendet.");
            return false;
        case zv::FolderLock::Result::NotPossible:
            if (::access(folder.c_str(), W_OK) != 0) continue;   // no case is written there
            zv::ShowMessage("Der Fallordner \"" + folder.string() +
                            "\" lässt sich nicht für dieses Programm sperren. Ohne die Sperre könnte ein zweites "
                            "Programm die Eingaben dieses Programms unbemerkt überschreiben. ZELVARION wird beendet.");
            return false;
        }
    }
    return true;
}

} // namespace

bool RunStartChecks()
{
    DeveloperModeFlag = false;
    ArchiveModeFlag = false;

    std::error_code ec;
    if (!fs::is_directory(StartFolder / "Essential", ec)) {
        zv::ShowMessage("Verzeichnis \"Essential\" fehlt!");
        return false;
    }
    if (!HoldStartFolder()) return false;
    if (SoundFlag) zv::Sound().Play(StartFolder / "Essential" / "ZV_Open.wav");

    const fs::path current = StartFolder / "Aktuell";
    if (!fs::is_directory(current, ec)) fs::create_directory(current, ec);
    if (!fs::is_directory(current, ec)) {
        zv::ShowMessage("Das Verzeichnis \"Aktuell\" fehlt im Startverzeichnis \"" + StartFolder.string() +
                        "\" und kann dort nicht angelegt werden. Bitte prüfen Sie die Schreibrechte; ZELVARION "
                        "wird beendet.");
        return false;
    }
    CurrentFolder = current;
    if (!HoldCaseFolders()) return false;

    for (const char* folder : {"Aktuell", "Archiv"})
        fs::remove(StartFolder / folder / "ZV.tmp", ec);
    for (const char* folder : {"Aktuell", "Archiv"})
        fs::remove(StartFolder / folder / "Bericht.tmp", ec);
    RemoveCrashedWriteTemporaries();
    // A batch run that was renaming case files when the program stopped:
    // no client stays half renamed.  A journal left in a case folder is
    // named to the user, with what it holds, and drives nothing more.
    for (const char* folder : {"Aktuell", "Archiv"}) RecoverInterruptedRenames(StartFolder / folder);

    ReadScreenMetrics();
    if (DisplayHintDue(ScreenWidth, ScreenPixelsPerInch)) zv::ShowMessage(DisplayHintText(ScreenWidth, ScreenHeight));
    return true;
}
