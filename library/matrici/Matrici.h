// Matrix routines on caller-sized arrays used from index 1.
//
// Every routine accepts one- and two-dimensional operands (a vector counts as an n x 1
// column), checks the lower bounds (at most 1) and the shapes, and ends the program with an
// "ERRORE n in <routine> - ..." message (ErroreFatale) when a check fails. Element 0, row 0
// and column 0 are never touched and no operand is resized. ProdottoMat, ProdottoCostMat,
// SommaMat and TrasponeMat accept the result as one of their operands.
#pragma once

#include "library/base/Archivi.h"
#include "library/base/Matrice.h"
#include "library/matrici/UtilitaArray.h"

namespace qx {

// Every element from index 1 set to 0.
void AzzeraMat(Matrice& A);
// B = A; an n x 1 Matrice and a Vettore of n are interchangeable.
void DuplicaMat(const Matrice& A, Matrice& B);
// Every element of A (rows outside) read from the current position of the file, one value
// per field (a value ends at a comma or a line end; "." is the decimal point).
void InputMat(Matrice& A, FileTesto& File);
// A copied into B from row Riga, column Colonna (Colonna unused for a Vettore B).
void InserMat(const Matrice& A, Matrice& B, int Riga, int Colonna);
// A replaced by its inverse (Gauss-Jordan, full pivoting).
void InversaMat(Matrice& A);
// B = k * A.
void ProdottoCostMat(double k, const Matrice& A, Matrice& B);
// C = A * B.
void ProdottoMat(const Matrice& A, const Matrice& B, Matrice& C);
// C = A + B.
void SommaMat(const Matrice& A, const Matrice& B, Matrice& C);
// B = transpose of A.
void TrasponeMat(const Matrice& A, Matrice& B);
// Every element of A (rows outside) written to the file, one value per line, in a form that
// reads back exactly ("." as the decimal point, 17 significant digits).
void WriteMat(const Matrice& A, FileUscita& File);

}  // namespace qx
