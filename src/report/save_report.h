// Writing a report file: the memo's bytes exactly (no byte-order mark, nothing for an empty
// memo), replacing an earlier report in one step.
#pragma once

#include <string>

#include "replace_file.h"

namespace quillon {

// Raises quillon::Error with UnableToCreateFileMessage or kStreamWriteErrorMessage; an earlier
// file of that name stays as it was on any failure.
inline void SaveReport(const std::string& path, const std::string& bytes) {
    ReplaceFile(path, bytes);
}

}  // namespace quillon
