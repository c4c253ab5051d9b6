// The writer on a real folder: for each kind of target whether it is
// written or refused; a refused target stays exactly as it was, and no
// temporary is left behind, also when a write fails halfway, is abandoned
// or the target changes while it is written.

#include "fileio/FileWriter.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "support/FileSizeLimit.h"

namespace relcam {
namespace {

using test::FileSizeLimit;

namespace fs = std::filesystem;
using Kind = WriteFailure::Kind;
using Target = FileWriter::Target;

const std::vector<std::uint8_t> kBytes = {'n', 'e', 'w', '\n'};
// Differs from kBytes, so the contents of a target tell whether it was replaced.
constexpr char kOldText[] = "earlier contents\n";
// A file created afresh under the common umask 022 ends up as 0644, so finding 0640 after a write
// shows that the old file's permissions were carried over.
constexpr fs::perms kOldPermissions = fs::perms(0640);
// Read and search without write: the folder can still be listed by Snapshot, but an ordinary user
// can create nothing in it.
constexpr fs::perms kLockedPermissions = fs::perms(0555);
// The user a test switches to when it runs as the superuser, for whom
// no folder is read-only: "nobody" on Debian.
constexpr uid_t kOtherUser = 65534;

std::string Contents(const fs::path& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Every entry of a folder and of its folders, with its type, permissions,
// contents or link target, so that any change to it shows.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    // Links to folders are not followed, so what they lead to is recorded under its own path
    // alone. Folders that may not be read are passed over instead of ending the walk with an
    // exception.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        // The status of the entry itself, not of what a link leads to: dangling links and a link
        // to itself can be recorded like other entries.
        const fs::file_status status = entry.symlink_status();
        std::ostringstream description;
        // The permissions appear in decimal: 0640 is written as 416.
        description << static_cast<int>(status.type()) << ' '
                    << static_cast<int>(status.permissions()) << ' ';
        if (fs::is_symlink(status)) {
            description << "-> " << fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            // Regular files alone are opened; opening a FIFO for reading would block until a
            // writer came.
            description << Contents(entry.path());
        }
        // Keys are relative and carry no trailing slash, such as "x" or "x/frame-1.png". The
        // folder itself has no entry, so a change to its own mode does not show here.
        entries[entry.path().lexically_relative(folder).string()] = description.str();
    }
    return entries;
}

void MakeFile(const fs::path& path, fs::perms permissions = kOldPermissions) {
    std::ofstream(path) << kOldText;
    // Set after the text is written, because the umask cuts the mode of a new file and a file made
    // 0444 first could not be opened for writing by an ordinary user.
    fs::permissions(path, permissions);
}

void MakeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure was zeroed and the copy stops one byte short of the array, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    // Binding is what creates the entry in the folder. Closing the descriptor does not remove it,
    // so the socket remains there as a target.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

// One row of the table: `prepare` fills the empty folder, then `target` is written as `kind`, and
// the outcome must equal `refusal`.
struct TargetCase {
    std::string name;
    Target kind;
    std::string target;  // in the test's folder
    void (*prepare)(const fs::path& folder);
    std::optional<Kind> refusal;  // nothing: written
};

// A file: `kBytes`; a folder: two files holding `kBytes`.
std::optional<WriteFailure> WriteTarget(const fs::path& target, Target kind) {
    if (kind == Target::kFile) {
        return FileWriter::Write(target, kBytes);
    }
    FileWriter writer(target, kind);
    // The results of AddFile can be dropped here: a writer that has failed returns the same
    // failure from Commit, which the test of a write failing halfway checks.
    writer.AddFile("frame-1.png", kBytes);
    writer.AddFile("frame-2.png", kBytes);
    return writer.Commit();
}

// Runs WriteTarget in a child process as another user; the kind of its
// failure, nothing when it wrote, or the reason it could not switch.
std::variant<std::optional<Kind>, std::string> WriteAsOtherUser(const fs::path& target,
                                                                Target kind) {
    // A process that gives up the superuser's identity cannot take it back, so the switch happens
    // in a child and the test process keeps its rights for the cases that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user has changed, the child no longer has the right to
        // change its group.
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) {
            ::_exit(255);
        }
        // The exit status carries the result: 0 for written, the kind plus one for a failure, 255
        // for no switch. A kind of value 3 leaves as 4 and is turned back into 3 by the parent.
        // Leaving through _exit keeps the child from running the test program's exit handlers and
        // flushing its copied output buffers.
        const std::optional<WriteFailure> failure = WriteTarget(target, kind);
        ::_exit(failure ? 1 + static_cast<int>(failure->kind) : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) {
        return std::string("cannot switch to another user");
    }
    const int code = WEXITSTATUS(status);
    return code == 0 ? std::nullopt : std::optional(static_cast<Kind>(code - 1));
}

class FileWriterTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, which is why it gets the string's own buffer and why
        // `pattern` afterwards holds the name of the folder made.
        std::string pattern = (fs::temp_directory_path() / "relcam-fileio-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Searchable for the other user of the read-only cases.
        fs::permissions(folder_, fs::perms(0755));
    }
    void TearDown() override {
        std::error_code error;
        // An ordinary user cannot remove entries from a folder without write permission, such as
        // "locked", so the owner's rights are given back before the removal. The error codes keep
        // the cleanup from throwing.
        for (const auto& entry : fs::recursive_directory_iterator(folder_, error)) {
            if (entry.is_directory(error)) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
            }
        }
        fs::remove_all(folder_, error);
    }

    fs::path folder_;
};

// FileWriterTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class FileWriterTargetTest : public FileWriterTest,
                             public testing::WithParamInterface<TargetCase> {};

TEST_P(FileWriterTargetTest, WritesOrRefusesAndLeavesNothingElse) {
    const TargetCase& c = GetParam();
    c.prepare(folder_);
    const fs::path target = folder_ / c.target;
    // Snapshot's key for the target: "x/" has no file name, so its parent path "x" is taken. It is
    // used for written targets alone.
    const fs::path name =
        fs::path(c.target).has_filename() ? fs::path(c.target) : fs::path(c.target).parent_path();
    // Taken after `prepare` and before the write. For a refused target it stays unchanged down to
    // the last comparison, so any trace of the attempt fails the test.
    std::map<std::string, std::string> expected = Snapshot(folder_);

    std::optional<Kind> result;
    const bool locked = c.refusal == Kind::kPermissionDenied;
    // Permission bits do not hold back the superuser, so this refusal can be seen only from
    // another user's process.
    if (locked && ::geteuid() == 0) {
        auto outcome = WriteAsOtherUser(target, c.kind);
        if (const auto* reason = std::get_if<std::string>(&outcome)) {
            GTEST_SKIP() << *reason;
        }
        result = std::get<std::optional<Kind>>(outcome);
    } else {
        const std::optional<WriteFailure> failure = WriteTarget(target, c.kind);
        if (failure) {
            result = failure->kind;
        }
    }
    ASSERT_EQ(result, c.refusal) << (result ? static_cast<int>(*result) : -1);

    if (!c.refusal) {
        // The target changed (a regular file keeps its permissions);
        // nothing else did.
        const std::map<std::string, std::string> after = Snapshot(folder_);
        if (c.kind == Target::kFile) {
            EXPECT_EQ(Contents(folder_ / name), "new\n");
            // The name is in the earlier snapshot only if the file existed before:
            // FileOverRegularFile checks the permissions, FileAbsent does not.
            if (expected.count(name.string()) != 0) {
                EXPECT_EQ(fs::status(folder_ / name).permissions(), kOldPermissions);
            }
        } else {
            EXPECT_EQ(Contents(folder_ / name / "frame-2.png"), "new\n");
            // The entries that should change are copied from the new snapshot, so the final
            // comparison judges the rest. For FolderAbsent the empty map gains "x" and its two
            // frames; a leftover temporary would be a fourth key and fail.
            expected[(name / "frame-1.png").string()] = after.at((name / "frame-1.png").string());
            expected[(name / "frame-2.png").string()] = after.at((name / "frame-2.png").string());
        }
        expected[name.string()] = after.at(name.string());
    }
    EXPECT_EQ(Snapshot(folder_), expected);
}

void Nothing(const fs::path&) {}
void RegularFile(const fs::path& folder) {
    MakeFile(folder / "x");
}
void Fifo(const fs::path& folder) {
    ASSERT_EQ(::mkfifo((folder / "x").c_str(), 0600), 0);
}
void Socket(const fs::path& folder) {
    MakeSocket(folder / "x");
}
void Folder(const fs::path& folder) {
    fs::create_directory(folder / "x");
}
void FolderWithFile(const fs::path& folder) {
    fs::create_directory(folder / "x");
    MakeFile(folder / "x" / "notes.txt");
}
void LinkToFile(const fs::path& folder) {
    MakeFile(folder / "other");
    // A relative link is resolved from the folder that holds it, so "other" means the file beside
    // "x" whatever the current folder is.
    fs::create_symlink("other", folder / "x");
}
void LinkToFolder(const fs::path& folder) {
    fs::create_directory(folder / "other");
    fs::create_symlink("other", folder / "x");
}
void LinkToDevice(const fs::path& folder) {
    fs::create_symlink("/dev/null", folder / "x");
}
void DanglingLink(const fs::path& folder) {
    fs::create_symlink("missing", folder / "x");
}
void LinkLoop(const fs::path& folder) {
    // The link names itself, so following it never reaches a file and the system reports an error
    // instead.
    fs::create_symlink("x", folder / "x");
}
void ReadOnlyFile(const fs::path& folder) {
    MakeFile(folder / "x", fs::perms(0444));
}
void ReadOnlyFolder(const fs::path& folder) {
    fs::create_directory(folder / "locked");
    fs::permissions(folder / "locked", kLockedPermissions);
}

// For a file target a link is mostly judged by where it leads: to a folder it counts as kIsFolder,
// to a device as kNotRegularFile. For a folder target a link to a folder has a kind of its own,
// even with a trailing slash.
INSTANTIATE_TEST_SUITE_P(
    Targets, FileWriterTargetTest,
    testing::Values(
        TargetCase{"FileAbsent", Target::kFile, "x", Nothing, std::nullopt},
        TargetCase{"FileOverRegularFile", Target::kFile, "x", RegularFile, std::nullopt},
        // Refused for the superuser too, who could rename over it.
        TargetCase{"FileOverReadOnlyFile", Target::kFile, "x", ReadOnlyFile, Kind::kReadOnly},
        TargetCase{"FileOverFifo", Target::kFile, "x", Fifo, Kind::kNotRegularFile},
        TargetCase{"FileOverSocket", Target::kFile, "x", Socket, Kind::kNotRegularFile},
        TargetCase{"FileOverFolder", Target::kFile, "x", Folder, Kind::kIsFolder},
        TargetCase{"FileOverLinkToFile", Target::kFile, "x", LinkToFile, Kind::kLinkToFile},
        TargetCase{"FileOverLinkToFolder", Target::kFile, "x", LinkToFolder, Kind::kIsFolder},
        TargetCase{"FileOverLinkToDevice", Target::kFile, "x", LinkToDevice, Kind::kNotRegularFile},
        TargetCase{"FileOverDanglingLink", Target::kFile, "x", DanglingLink, Kind::kDanglingLink},
        TargetCase{"FileOverLinkLoop", Target::kFile, "x", LinkLoop, Kind::kSystemError},
        TargetCase{"FileInMissingFolder", Target::kFile, "no/x", Nothing, Kind::kSystemError},
        TargetCase{"FileInReadOnlyFolder", Target::kFile, "locked/x", ReadOnlyFolder,
                   Kind::kPermissionDenied},
        TargetCase{"FolderAbsent", Target::kFolder, "x/", Nothing, std::nullopt},
        TargetCase{"FolderOverEmptyFolder", Target::kFolder, "x", Folder, std::nullopt},
        TargetCase{"FolderOverFolderWithFile", Target::kFolder, "x/", FolderWithFile,
                   Kind::kFolderNotEmpty},
        TargetCase{"FolderOverRegularFile", Target::kFolder, "x", RegularFile, Kind::kNotFolder},
        TargetCase{"FolderOverFifo", Target::kFolder, "x", Fifo, Kind::kNotFolder},
        TargetCase{"FolderOverLinkToFolder", Target::kFolder, "x/", LinkToFolder,
                   Kind::kLinkToFolder},
        // "./" in an empty folder: that folder is in use, not "not empty".
        TargetCase{"FolderDotInEmptyFolder", Target::kFolder, "x/./", Folder, Kind::kCurrentFolder},
        TargetCase{"FolderDotDot", Target::kFolder, "x/..", Folder, Kind::kCurrentFolder},
        TargetCase{"FolderOverDanglingLink", Target::kFolder, "x", DanglingLink,
                   Kind::kDanglingLink},
        TargetCase{"FolderInReadOnlyFolder", Target::kFolder, "locked/x/", ReadOnlyFolder,
                   Kind::kPermissionDenied}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST_F(FileWriterTest, AWriteFailingHalfwayLeavesNothingAndKeepsTheOldFile) {
    constexpr rlim_t kLimit = 1000;
    // Two pieces of 500 bytes just fill the limit of 1000, so a file fails by its third piece,
    // after data has already been accepted. The limit holds for one file, not for a folder's
    // total, so each frame below has 1001 bytes and the first one fails.
    const std::vector<std::uint8_t> piece(kLimit / 2, 'a');
    MakeFile(folder_ / "x");
    const auto before = Snapshot(folder_);
    for (const Target kind : {Target::kFile, Target::kFolder}) {
        const FileSizeLimit full(kLimit);
        FileWriter writer(folder_ / (kind == Target::kFile ? "x" : "frames"), kind);
        std::optional<WriteFailure> failure;
        for (int pieceNumber = 1; !failure && pieceNumber <= 3; ++pieceNumber) {
            failure = kind == Target::kFile
                          ? writer.Append(piece)
                          : writer.AddFile(std::to_string(pieceNumber),
                                           std::vector<std::uint8_t>(kLimit + 1, 'a'));
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, Kind::kSystemError);
        EXPECT_EQ(failure->systemError, EFBIG);
        EXPECT_EQ(failure->EnglishText(), "File too large");
        EXPECT_EQ(Snapshot(folder_), before) << "removed at once, before the writer ends";
        // Commit after a failure must repeat that failure and must not replace the old file with a
        // partial one.
        EXPECT_EQ(writer.Commit(), failure);
        EXPECT_EQ(Snapshot(folder_), before);
    }
}

TEST_F(FileWriterTest, AnAbandonedWriterLeavesNothing) {
    MakeFile(folder_ / "x");
    const auto before = Snapshot(folder_);
    for (const Target kind : {Target::kFile, Target::kFolder}) {
        // The writer lives for one round of the loop and ends without Commit, so its destructor
        // has to do the cleaning up.
        FileWriter writer(folder_ / (kind == Target::kFile ? "x" : "frames"), kind);
        ASSERT_FALSE(kind == Target::kFile ? writer.Append(kBytes)
                                           : writer.AddFile("frame-1.png", kBytes));
        EXPECT_NE(Snapshot(folder_), before) << "the temporary exists while the writer lives";
    }
    EXPECT_EQ(Snapshot(folder_), before);
}

TEST_F(FileWriterTest, RefusesATargetThatChangedWhileItWasWritten) {
    const fs::path target = folder_ / "x.png";
    FileWriter writer(target, Target::kFile);
    ASSERT_FALSE(writer.Append(kBytes));
    // The name was free when the writer began; the FIFO appears between Append and Commit, so only
    // a check made at Commit can notice it.
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    const std::optional<WriteFailure> failure = writer.Commit();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, Kind::kNotRegularFile);
    const auto after = Snapshot(folder_);
    EXPECT_EQ(after.size(), 1u) << "the temporary is gone";
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(target)));
}

// A target whose name takes nearly all of the file system's 255 bytes: the
// hidden temporary beside it must still fit.
TEST_F(FileWriterTest, ALongNameThatFitsIsWrittenThroughATemporaryThatFitsToo) {
    for (const Target kind : {Target::kFile, Target::kFolder}) {
        // A temporary named like those in the killed-writer test adds 8 characters and the process
        // number to the target's name. With a four-digit number 244 becomes 256, and 250 is over
        // 255 with any number, so the full name cannot simply be reused.
        const fs::path target = folder_ / std::string(kind == Target::kFile ? 244 : 250, 'n');
        FileWriter writer(target, kind);
        ASSERT_FALSE(kind == Target::kFile ? writer.Append(kBytes)
                                           : writer.AddFile("frame-1.png", kBytes));
        EXPECT_FALSE(writer.Commit());
        EXPECT_TRUE(fs::exists(target));
    }
    // The file, the folder and its frame; no temporary is left.
    EXPECT_EQ(Snapshot(folder_).size(), 3u);
}

// The current folder and the folders that hold it, by any spelling, are in
// use: a run's folder never replaces them, even where one is empty.
TEST_F(FileWriterTest, RefusesTheCurrentFolderByAnySpelling) {
    const fs::path here = folder_ / "here";
    fs::create_directory(here);
    fs::create_directory_symlink(here, folder_ / "link");
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. It is set back at the end, so that later
    // tests start from the old one and TearDown does not remove the folder the process is in.
    fs::current_path(here);
    // The first two name the current folder itself. The last goes through the link into "here" and
    // up again, to the folder that holds it.
    for (const char* spelling : {"../here/", "../here", "../link/.."}) {
        const std::optional<WriteFailure> refusal = FileWriter::Check(spelling, Target::kFolder);
        EXPECT_TRUE(refusal && refusal->kind == Kind::kCurrentFolder) << spelling;
    }
    EXPECT_TRUE(FileWriter::Check(here, Target::kFolder));
    fs::create_directory(folder_ / "other");
    // The counterpart: an equally empty folder passes, so the refusals above come from where the
    // folder lies.
    EXPECT_FALSE(FileWriter::Check("../other/", Target::kFolder)) << "an empty folder elsewhere";
    fs::current_path(before);
}

// A run into an empty shared folder (set-group-ID, group-writable) leaves
// the folder as shared as it was.
TEST_F(FileWriterTest, AnEmptiedFolderKeepsItsModeAndGroup) {
    const fs::path target = folder_ / "frames";
    ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
    // A separate chmod, because mkdir's mode is cut by the umask and need not honour the
    // set-group-ID bit.
    ASSERT_EQ(::chmod(target.c_str(), 02770), 0);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    FileWriter writer(target, Target::kFolder);
    ASSERT_FALSE(writer.AddFile("frame-1.png", kBytes));
    ASSERT_FALSE(writer.Commit());
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    // The mask drops the file type from st_mode and keeps the permissions with the set-ID and
    // sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 02770u);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_TRUE(fs::exists(target / "frame-1.png"));
}

// A process number that no longer runs: a child that has ended and been
// waited for (used again only after the system has gone round its numbers).
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // The wait matters: an ended child that nobody has waited for still holds its number and would
    // look alive.
    return child;
}

TEST_F(FileWriterTest, RemovesWhatAKilledWriterOfTheSameTargetLeft) {
    const std::string dead = std::to_string(EndedProcess());
    // The parent of the test process serves as a live writer: it is another process, and it is
    // running now.
    const std::string alive = std::to_string(::getppid());
    // A killed writer's file and folder temporaries for "x" and "frames".
    MakeFile(folder_ / (".x." + dead + ".0.tmp"));
    fs::create_directory(folder_ / (".frames." + dead + ".2.tmp"));
    MakeFile(folder_ / (".frames." + dead + ".2.tmp") / "frame-0001.png");
    // Kept: a live writer's, another target's, names it never makes, and a
    // link of its name.
    const std::vector<std::string> kept{".x." + alive + ".0.tmp", ".y." + dead + ".0.tmp",
                                        ".x.0" + dead + ".0.tmp", ".x." + dead + ".100.tmp",
                                        "x." + dead + ".0.tmp"};
    for (const std::string& name : kept) {
        MakeFile(folder_ / name);
    }
    // The name fits a dead writer's temporary, but the entry is a link. Both the link and the file
    // it leads to must survive.
    fs::create_symlink(folder_ / kept[0], folder_ / (".x." + dead + ".1.tmp"));
    ASSERT_FALSE(FileWriter::Write(folder_ / "x", kBytes));
    // A writer clears up for its own target: writing "x" leaves the remains of "frames" to this
    // second writer.
    FileWriter frames(folder_ / "frames", Target::kFolder);
    ASSERT_FALSE(frames.AddFile("frame-0001.png", kBytes));
    ASSERT_FALSE(frames.Commit());
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        names.push_back(entry.path().filename().string());
    }
    std::vector<std::string> expected = kept;
    // The five kept files, both targets and the link make eight names; the dead writer's file and
    // folder must be missing.
    expected.insert(expected.end(), {"x", "frames", ".x." + dead + ".1.tmp"});
    // A folder is listed in no particular order, so both lists are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace relcam
