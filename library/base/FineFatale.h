// The text with which a fatal end is shown, the same on standard error, in the window's box and
// at the end of the report.
#pragma once

#include <exception>
#include <string>

namespace qx {

// A FineAnticipata's own text (ErroreFatale, Interruzione); for memory that could not be had,
// the budget's message with its figures (MemoriaInsufficiente) or else the plain memory
// message; what() of any other exception.
std::string TestoFineFatale(const std::exception& e);

// The plain memory message, for memory that the system itself refused.
inline constexpr const char* kTestoMemoriaInsufficiente =
    "Memoria insufficiente per il calcolo: il programma è stato interrotto";

}  // namespace qx
