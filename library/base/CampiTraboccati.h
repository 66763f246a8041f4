// The record of a run's result values that did not fit their pictures. Such a value is
// printed as a field of "+", which is no number: the report is written to its end all the
// same, and the run then ends on a fatal message instead of a normal end. The result printers
// write their values through FormattaNumero with this record; the driver checks it once its
// report and tables are closed.
#pragma once

namespace qx {

struct CampiTraboccati {
  int Numero = 0;  // result fields filled with "+"
};

}  // namespace qx
