#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_moves.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".zvtmp-";
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomSuffix()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kSuffixLetters.size() - 1);
    std::string suffix(kSuffixLength, ' ');
    for (char& c : suffix) c = kSuffixLetters[pick(generator)];
    return suffix;
}

bool IsSuffixLetter(char c) { return kSuffixLetters.find(c) != std::string_view::npos; }

// Creates a temporary file of a new name beside the target, never through
// an existing name or a link; -1 with errno set when none could be created.
int CreateTemporary(const fs::path& target, fs::path& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = TemporaryPathFor(target);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {   // no progress: the device takes nothing more
            errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFile(int fd)
{
    while (::fsync(fd) != 0)
        if (errno != EINTR) return false;
    return true;
}

const char* ErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "keine Schreibberechtigung";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case ENOSPC:
    case EDQUOT: return "kein Platz auf dem Datenträger";
    case ENOENT:
    case ENOTDIR: return "der Ordner existiert nicht";
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST: return "unter dem Namen steht ein Ordner oder eine andere Datei";
    case ENAMETOOLONG: return "der Dateiname ist zu lang";
    case ELOOP: return "der Pfad enthält zu viele symbolische Verknüpfungen";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case EIO: return "Ein-/Ausgabefehler des Datenträgers";
    default: return "Schreibfehler";
    }
}

const char* StepText(WriteResult::Step step)
{
    switch (step) {
    case WriteResult::Step::CreateTemporary: return "beim Anlegen der temporären Datei";
    case WriteResult::Step::Write: return "beim Schreiben";
    case WriteResult::Step::Sync: return "beim Sichern auf den Datenträger";
    case WriteResult::Step::Close: return "beim Schließen der Datei";
    case WriteResult::Step::Rename: return "beim Ersetzen der bisherigen Datei";
    case WriteResult::Step::WriteProtected:
    case WriteResult::Step::ChangedSinceRead:
    case WriteResult::Step::None: break;
    }
    return "";
}

} // namespace

fs::path TemporaryPathFor(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return folder / ("." + target.filename().string() + std::string(kTemporaryMark) + RandomSuffix());
}

WriteResult WriteFileAtomically(const fs::path& target, std::string_view bytes)
{
    WriteResult result;
    result.path = target;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    fs::path temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) {
        result.failed = WriteResult::Step::CreateTemporary;
        result.error = errno;
        return result;
    }
    auto fail = [&](WriteResult::Step step, int error, bool open) {
        if (open) ::close(fd);
        ::unlink(temporary.c_str());
        result.failed = step;
        result.error = error;
        return result;
    };

    // A file that is replaced keeps its permissions; a new one keeps the
    // owner-only mode it was created with.
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 0777) != 0)
        return fail(WriteResult::Step::CreateTemporary, errno, true);

    if (!WriteAll(fd, bytes)) return fail(WriteResult::Step::Write, errno, true);
    if (!SyncFile(fd)) return fail(WriteResult::Step::Sync, errno, true);
    // On Linux the descriptor is released even when close reports EINTR, and
    // the bytes are already synced.
    if (::close(fd) != 0 && errno != EINTR) return fail(WriteResult::Step::Close, errno, false);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(WriteResult::Step::Rename, errno, false);
    // The rename is durable once the folder's entry is on the disk.  The new
    // content is already in place at this point, so a folder that cannot be
    // synced does not make the write a failure.
    std::error_code ignored;
    SyncFolder(folder, ignored);
    return result;
}

bool IsWriteProtected(const fs::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // By its mode alone: what the user set with chmod.  A file that refuses
    // to be replaced for other reasons (an immutable one) is left to the
    // rename, which then fails.
    if ((info.st_mode & 0222) == 0) return true;
    return info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR) == 0;
}

WriteResult WriteFileAtomicallyUnlessProtected(const fs::path& target, std::string_view bytes)
{
    if (!IsWriteProtected(target)) return WriteFileAtomically(target, bytes);
    WriteResult result;
    result.path = target;
    result.failed = WriteResult::Step::WriteProtected;   // no call failed: error stays 0
    return result;
}

std::uint64_t ContentDigest(std::string_view bytes)
{
    // 64-bit FNV-1a over the length and then eight bytes at a time: cheap
    // beside the reading of the file it is taken of.
    constexpr std::uint64_t prime = 0x100000001b3ULL;
    std::uint64_t hash = 0xcbf29ce484222325ULL ^ bytes.size();
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * prime;
        hash ^= hash >> 29;
    }
    for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * prime;
    return hash ^ (hash >> 32);
}

std::string WriteFailureReason(const WriteResult& result)
{
    if (result.Ok()) return {};
    if (result.failed == WriteResult::Step::WriteProtected) return "die Datei ist schreibgeschützt";
    if (result.failed == WriteResult::Step::ChangedSinceRead)
        return "die Datei wurde seit dem Öffnen von einem anderen Programm geändert";
    return std::string(ErrorText(result.error)) + " " + StepText(result.failed) + ", Fehlernummer " +
           std::to_string(result.error);
}

std::string WriteFailureMessage(const WriteResult& result)
{
    return result.path.string() + ": Die Datei konnte nicht gespeichert werden (" + WriteFailureReason(result) +
           "). Der bisherige Stand der Datei bleibt erhalten.";
}

bool IsAtomicTemporaryName(std::string_view name)
{
    // "." + at least one character of the target's name + mark + suffix.
    if (name.size() < 1 + 1 + kTemporaryMark.size() + kSuffixLength || name.front() != '.') return false;
    const std::string_view suffix = name.substr(name.size() - kSuffixLength);
    for (char c : suffix)
        if (!IsSuffixLetter(c)) return false;
    const std::size_t markAt = name.size() - kSuffixLength - kTemporaryMark.size();
    return name.substr(markAt, kTemporaryMark.size()) == kTemporaryMark;
}

void RemoveLeftoverTemporaries(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        // symlink_status: a link of that name is not the writer's and stays.
        if (!fs::is_regular_file(it->symlink_status(entryError))) continue;
        if (!IsAtomicTemporaryName(it->path().filename().string())) continue;
        fs::remove(it->path(), entryError);
    }
}

std::optional<std::string> ReadFileBytes(const fs::path& path)
{
    // Plain reads, so that every failing read is seen: a stream reading into
    // a string buffer takes a failed read for the end of the file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // A regular file is read into a buffer one byte larger than its size, so
    // that the read that finds its end needs no more room; a file that grows
    // meanwhile, or one whose size says nothing, grows the buffer.
    std::string bytes(S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 65536,
                      '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

std::optional<bool> EndsWithLineEnd(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<bool> ends;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char last = '\n';
        if (info.st_size == 0 || ::pread(fd, &last, 1, info.st_size - 1) == 1) ends = last == '\n';
    }
    ::close(fd);
    return ends;
}

WriteResult AppendToFile(const fs::path& target, std::string_view bytes)
{
    WriteResult result;
    result.path = target;
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        result.failed = WriteResult::Step::Write;
        result.error = errno;
        return result;
    }
    if (!WriteAll(fd, bytes)) {
        result.failed = WriteResult::Step::Write;
        result.error = errno;
        ::close(fd);
        return result;
    }
    if (::close(fd) != 0 && errno != EINTR) {
        result.failed = WriteResult::Step::Close;
        result.error = errno;
    }
    return result;
}

} // namespace zv
