#pragma once

#include <QString>
#include <vector>

#include "core/base/errors.h"

namespace varrow {

// Varrow refused to write a file because that would destroy one it read or wrote in this run.
class WriteRefusedError : public VarrowError {
public:
    using VarrowError::VarrowError;
};

// Keeps everything Varrow writes (shortlists, exports, criteria files) off the files it read in this
// run and off its own earlier outputs. Files are compared by identity (the same file reached through
// another spelling or a symbolic link is the same file), not by name.
class WriteGuard {
public:
    // A file this run has read: nothing may be written over it.
    void addInput(const QString& fileName);
    // Raises WriteRefusedError naming the file when target is one of the inputs or an earlier output.
    void check(const QString& target) const;
    // check, then remembers target as an output, so that no later output of the run goes onto it.
    void claimOutput(const QString& target);
    // Forgets every input and output (a new game was loaded).
    void clear();

private:
    std::vector<QString> m_inputs;
    std::vector<QString> m_outputs;
};

}  // namespace varrow
