/*
 * Checks that WriteGuard refuses output paths that would overwrite a file read in the run or
 * collide with another output. Inputs and claimed outputs are registered first, then a target is
 * checked or claimed, and a refusal arrives as WriteRefusedError. Most cases spell one file in
 * several ways, because the guard must recognise the file and not the text of its path. Which
 * spellings are equal depends on the platform, so each has cases of its own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "core/io/writeguard.h"

using namespace varrow;

namespace {

class WriteGuardTest : public ::testing::Test {
protected:
    // Each test gets a new folder with two existing files and an empty subfolder. Names such as
    // x.csv are deliberately absent, as new outputs have to be compared before they exist.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        make("game.fm");
        make("list.slf");
        ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Both names are relative to the test folder, existing file first. CreateHardLinkW takes the
    // new link first, hence the swapped order there.
    bool hardLink(const QString& existing, const QString& link) const {
#ifdef _WIN32
        return CreateHardLinkW(
                   reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path(link)).utf16()),
                   reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path(existing)).utf16()),
                   nullptr) != 0;
#else
        return ::link(QFile::encodeName(path(existing)).constData(),
                      QFile::encodeName(path(link)).constData()) == 0;
#endif
    }
    void make(const QString& name) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // The message of the refusal, or an empty text when the target is allowed.
    static QString refusal(const std::function<void()>& write) {
        // Only WriteRefusedError is turned into text; any other exception passes through and fails
        // the test.
        try {
            write();
        } catch (const WriteRefusedError& e) {
            return e.message();
        }
        return {};
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(WriteGuardTest, NothingIsWrittenOntoAFileReadInTheRun) {
    ASSERT_TRUE(hardLink("game.fm", "hard.fm"));
    // Starts at the closing quote of the path, so that a case's target can be put in front of it.
    const QString readMessage = "\": Varrow read that file in this run and never writes over a file it read.";
    struct Case {
        const char* name;
        QString target;
        WriteGuard::OutputKind kind;
        bool refused;
    };
    // The kind of output matters only for the loaded shortlist, which may be saved over by a
    // shortlist but not by another kind of output. The file registered with addInput is refused
    // for both kinds.
    std::vector<Case> cases = {
        {"the file itself", path("game.fm"), WriteGuard::OutputKind::Shortlist, true},
        {"another spelling", path("sub/../game.fm"), WriteGuard::OutputKind::Other, true},
        {"a hard link to it", path("hard.fm"), WriteGuard::OutputKind::Other, true},
        {"an export over the loaded shortlist", path("list.slf"), WriteGuard::OutputKind::Other, true},
        {"a shortlist over the loaded shortlist", path("list.slf"), WriteGuard::OutputKind::Shortlist, false},
        {"a file not read", path("sub/game.fm"), WriteGuard::OutputKind::Other, false},
    };
#ifdef _WIN32
    // Windows knows a file by its name in any case, with either slash, and under its \\?\ long form.
    const QString native = QDir::toNativeSeparators(path("game.fm"));
    cases.push_back({"another case", path("GAME.FM"), WriteGuard::OutputKind::Other, true});
    cases.push_back({"backslashes", QDir::toNativeSeparators(path("sub/../game.fm")),
                     WriteGuard::OutputKind::Other, true});
    cases.push_back({"the long form", "\\\\?\\" + native, WriteGuard::OutputKind::Other, true});
    cases.push_back({"the drive letter in lower case", native.left(1).toLower() + native.mid(1),
                     WriteGuard::OutputKind::Other, true});
#else
    ASSERT_TRUE(QFile::link(path("game.fm"), path("link.fm")));
    cases.push_back({"a symbolic link to it", path("link.fm"), WriteGuard::OutputKind::Other, true});
    cases.push_back({"another case is another file", path("GAME.FM"), WriteGuard::OutputKind::Other, false});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new guard for each case keeps one target from influencing the next.
        WriteGuard guard;
        guard.addInput(path("game.fm"));
        guard.addShortlistInput(path("list.slf"));
        const QString message = refusal([&] { guard.check(c.target, c.kind); });
        // The message quotes the target as the caller spelt it, not in a resolved form.
        EXPECT_EQ(message, c.refused ? "Refusing to write \"" + c.target + readMessage : QString());
    }
}

TEST_F(WriteGuardTest, TwoOutputsOfOneRunAreNeverOneFile) {
    const QString twice = "\": another output of this run already goes to that file.";
    struct Case {
        const char* name;
        QString first;
        QString second;
        bool refused;
    };
    // Neither path of a refused pair need exist yet, so they cannot be matched by looking at the
    // file on disk. "sub/./../sub/x.csv" has to be reduced to "sub/x.csv" first.
    std::vector<Case> cases = {
        {"the same new name", path("x.csv"), path("x.csv"), true},
        {"a new name spelt two ways", path("sub/x.csv"), path("sub/./../sub/x.csv"), true},
        {"two different new files", path("x.csv"), path("x.slf"), false},
    };
#ifdef _WIN32
    cases.push_back({"a new name in another case", path("sub/x.csv"), path("SUB/X.CSV"), true});
    cases.push_back({"a new name with backslashes", path("sub/x.csv"),
                     QDir::toNativeSeparators(path("sub/x.csv")), true});
#else
    ASSERT_TRUE(QFile::link(path("sub"), path("sublink")));
    cases.push_back(
        {"a new name spelt through a link", path("sub/x.csv"), path("sublink/../sub/./x.csv"), true});
    // Removing dots is not enough here: the folder's link must be followed although the file in it
    // does not exist.
    cases.push_back({"a new name through a linked folder", path("sub/x.csv"), path("sublink/x.csv"), true});
    cases.push_back({"an existing file through a link", path("list.slf"), path("sublink/../list.slf"), true});
    cases.push_back({"a new name in another case", path("sub/x.csv"), path("sub/X.csv"), false});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteGuard guard;
        guard.claimOutput(c.first);
        // The second claim is made as a shortlist to show that this kind, which may replace a
        // loaded shortlist, gets no exemption from the rule on two outputs.
        const QString message =
            refusal([&] { guard.claimOutput(c.second, WriteGuard::OutputKind::Shortlist); });
        EXPECT_EQ(message, c.refused ? "Refusing to write \"" + c.second + twice : QString());
    }
    // An output written since it was claimed is still the same file.
    WriteGuard guard;
    // The claim is made while the file is absent and checked once it exists, so what identifies a
    // new file must still match after it is created.
    guard.claimOutput(path("new.csv"));
    make("new.csv");
    EXPECT_NE(refusal([&] { guard.check(path("./new.csv")); }), "");
    // Clearing forgets the claims, so the path refused just before is allowed again.
    guard.clear();
    EXPECT_EQ(refusal([&] { guard.check(path("new.csv")); }), "");
}
