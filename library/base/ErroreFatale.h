// The one exception type of a fatal end: "the program ends" with a message (every
// "ERRORE ..." of the numerical library, the Numformat message, the internal checks of the
// space frame). Only the top level catches it: it shows the message, flushes and closes every
// open file (what was written is kept) and ends the process. Nothing below calls exit().
#pragma once

#include <stdexcept>
#include <string>

namespace qx {

class ErroreFatale : public std::runtime_error {
 public:
  explicit ErroreFatale(const std::string& testo) : std::runtime_error(testo) {}
  // The message text as the user sees it (may be empty: the program ends without a message).
  std::string Testo() const { return what(); }
};

}  // namespace qx
