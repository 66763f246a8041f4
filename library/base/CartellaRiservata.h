// An exclusive lock (flock) on a folder itself, no lock file beside it, held from Riserva
// until the object goes: the runs that write into one folder take it in turn.
#pragma once

#include <functional>
#include <string>

namespace qx {

class CartellaRiservata {
 public:
  CartellaRiservata() = default;
  ~CartellaRiservata();
  CartellaRiservata(const CartellaRiservata&) = delete;
  CartellaRiservata& operator=(const CartellaRiservata&) = delete;

  // Takes the lock on `cartella`. While another process holds it the call waits, trying
  // again every 10 ms; once it has waited `Secondi` seconds it calls `InAttesa`, once. A stop
  // request (SIGINT, SIGTERM, SIGHUP) ends the wait with Interruzione. `GiaRiservata` is a
  // descriptor of a folder that this run holds locked already, or -1: when it is the same
  // folder, nothing more is taken (a second lock of it would wait for the run itself).
  // Returns false, holding nothing, when the folder cannot be opened or its file system
  // keeps no such locks; the caller then goes on without one.
  bool Riserva(const std::string& cartella, int GiaRiservata, double Secondi,
               const std::function<void()>& InAttesa);
  // The descriptor of the folder that holds the lock, -1 when none is held (nor when the folder
  // was held already).
  int Descrittore() const { return fd_; }

 private:
  int fd_ = -1;
};

}  // namespace qx
