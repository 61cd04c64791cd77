#pragma once
// The system's reason for a failed file operation, in Russian whatever the machine's locale: the
// program's own texts for the errors a file can meet, so that no translation package is needed and
// no message mixes languages.

#include <string>

namespace vendrimar::lesson {

// "нет места на устройстве" for ENOSPC; an error without a text of its own is named by its number.
std::string SystemReason(int errnum);

}  // namespace vendrimar::lesson
