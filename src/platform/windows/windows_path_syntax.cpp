/*
 * Gives the path code the Windows separator and delimiters.
 */
#include "platform/path_syntax.h"

namespace quillon {

const char* PathSeparator() { return "\\"; }

const char* NativePathDelimiters() { return kWindowsPathDelimiters; }

}  // namespace quillon
