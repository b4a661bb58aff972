#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/errors.h"

namespace varrow {

// Varrow refused to write a file because that would destroy one it read or wrote in this run.
class WriteRefusedError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// Keeps everything Varrow writes (shortlists, exports, criteria files) off the files it read in this
// run and off its own earlier outputs. Files are compared by identity (device and inode, or the
// platform's equivalent), so the same file reached through another spelling, a hard link or a
// symbolic link is the same file. A target that does not exist yet is compared with the other
// outputs by its resolved absolute path.
//
// One guard serves one run of the command line, or one loaded game in the window.
class WriteGuard {
public:
    // What a target will hold: a shortlist may go onto the shortlist that was loaded, nothing else may.
    enum class OutputKind { Other, Shortlist };

    // A file this run has read: nothing may be written over it. A file that cannot be found is
    // remembered by its resolved path.
    void addInput(const QString& fileName);
    // The shortlist this run has read: a shortlist may be saved over it (that is how a user updates
    // it), nothing else may.
    void addShortlistInput(const QString& fileName);
    // Raises WriteRefusedError naming the file when target is one of the inputs or an earlier output.
    void check(const QString& target, OutputKind kind = OutputKind::Other) const;
    // check, then remembers target as an output, so that no later output of the run goes onto it.
    void claimOutput(const QString& target, OutputKind kind = OutputKind::Other);
    // As claimOutput, for the standard output of the process; a no-op where it cannot be identified.
    // Named "standard output" in the message.
    void claimStandardOutput();
    // Forgets every input and output (a new game was loaded).
    void clear();

    struct FileKey {
        QString name;  // as the user gave it, for the message
        QString path;  // absolute, with the symbolic links of the existing part resolved
        std::optional<std::pair<uint64_t, uint64_t>> identity;
        bool anyVolume = false;  // the identity's volume is unknown (Windows)
        bool shortlist = false;
    };

private:
    std::vector<FileKey> m_inputs;
    std::vector<FileKey> m_outputs;
};

}  // namespace varrow
