/*
 * Runs OutputFile against real files in a temporary directory. A commit replaces a regular file's
 * content, pipes, devices and links keep their type, failures arrive as WriteError, and output
 * that is not committed leaves the old file alone. Content is read back with plain QFile, so the
 * class under test is not its own witness.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "core/io/outputfile.h"

using namespace varrow;

namespace {

QByteArray readAll(const QString& fileName) {
    // The marker text keeps a file that cannot be opened apart from one that exists but is empty.
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Runs the full order of calls: open, write to the device, commit. An error from any of the three
// steps leaves this helper as an exception, which the failure tests rely on.
void write(const QString& fileName, const QByteArray& bytes) {
    OutputFile file(fileName);
    file.open();
    file.device().write(bytes);
    file.commit();
}

}  // namespace

// Regular files are replaced whole; what is not a regular file stays what it is and is written to.
TEST(OutputFile, RegularFilesAreReplacedOtherTargetsWrittenInPlace) {
    QTemporaryDir dir;
    const QString regular = dir.filePath("list.csv");
    // These 14 bytes are later replaced by the three of "new", so a target overwritten without
    // being cut short would show a leftover tail.
    write(regular, "old and longer");
    struct Case {
        QString name;
        bool inPlace;
    };
    std::vector<Case> cases = {{regular, false}, {dir.filePath("new.csv"), false}};
#ifdef _WIN32
    // The null device is a name in every folder; nothing can be renamed over it.
    cases.push_back({"NUL", true});
    cases.push_back({dir.filePath("NUL"), true});
#else
    const QString link = dir.filePath("link.csv");
    const QString fifo = dir.filePath("pipe");
    const QString fifoLink = dir.filePath("pipe-link");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    ASSERT_TRUE(QFile::link(regular, link));
    // The classification follows links: one to a regular file counts as regular, one to a pipe
    // counts as a pipe.
    cases.insert(cases.end(),
                 {{link, false}, {fifo, true}, {fifoLink, true}, {"/dev/null", true}, {"/dev/stdout", true}});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(OutputFile::writesInPlace(c.name), c.inPlace);
    }
    write(regular, "new");
    EXPECT_EQ(readAll(regular), "new");

#ifdef _WIN32
    write("NUL", "into the null device");
#else
    write(link, "through the link");
    EXPECT_EQ(readAll(regular), "through the link");
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link was replaced by a file";

    for (const QString& target : {fifo, fifoLink}) {
        SCOPED_TRACE(target.toStdString());
        QByteArray received;
        // Opening a pipe blocks until its other end is opened too, so the reader needs a thread of
        // its own. It reads from the pipe itself in both rounds, since the link leads to the same
        // pipe.
        std::thread reader([&] { received = readAll(fifo); });
        write(target, "through the pipe");
        reader.join();
        EXPECT_EQ(received, "through the pipe");
        EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the pipe became a regular file";
    }
#endif
}

TEST(OutputFile, FailuresNameTheFileAndTheSystemsReason) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("none/x.csv");
    try {
        write(missing, "x");
        ADD_FAILURE() << "no error";
    } catch (const WriteError& e) {
#ifdef _WIN32
        // The system's own words, whatever its language.
        EXPECT_TRUE(e.message().startsWith("Cannot create file \"" + missing + "\". "))
            << e.message().toStdString();
        EXPECT_FALSE(e.reason().isEmpty());
        EXPECT_NE(e.reason(), "Unknown error");
#else
        EXPECT_EQ(e.message(), "Cannot create file \"" + missing + "\". No such file or directory");
#endif
    }
#ifndef _WIN32
    // Windows has no device that is always full.
    try {
        write("/dev/full", QByteArray(100000, 'x'));
        ADD_FAILURE() << "no error";
    } catch (const WriteError& e) {
        EXPECT_EQ(e.message(), "Cannot write to \"/dev/full\". No space left on device");
        EXPECT_EQ(e.reason(), "No space left on device");
    }
#endif
}

TEST(OutputFile, AnUncommittedWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath("list.csv");
    write(name, "kept");
    {
        // The inner scope destroys the object before the file is read back, so the check also
        // covers what its destructor does without a commit.
        OutputFile file(name);
        file.open();
        file.device().write("half");
    }
    EXPECT_EQ(readAll(name), "kept");
}
