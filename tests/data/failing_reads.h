// Reads of one file that fail part-way, as a failing disk makes them: this test
// program's own read() passes every read on to the system but those of the file it
// is told to fail, which fail once a given number of them have gone through.
#pragma once

#include <filesystem>

namespace tavrix::testing {

// From now on the reads of the file at path (found by its device and inode, under
// any name) fail with err once good of them have been passed on.
void FailReadsOf(const std::filesystem::path& path, int good, int err);
// Every read goes through again.
void StopFailingReads();

}  // namespace tavrix::testing
