// The writing of an output file's full blocks on a thread of its own, so that the run goes on
// filling the next block while the system takes the last one. One block is in the writer's
// hands at a time; the blocks reach the file in the order they were handed over.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace qx {

class ScrittoreBlocchi {
 public:
  // Starts the thread (with every signal blocked in it: they are the run's own); false, with
  // nothing started, when the system gives no thread: the caller then writes the blocks itself.
  bool Avvia(std::FILE* f);
  bool Avviato() const { return thread_.joinable(); }
  // Waits until the previous block is written, then takes a copy of `blocco` and empties it.
  // The caller keeps its own storage, which stays in its processor's cache from block to
  // block: a buffer given back by the writer, last read on another processor, would have each
  // of its lines fetched again as the next block is written into it.
  void Consegna(std::string& blocco);
  // Waits until every block handed over is written; false when a write failed, with the
  // system's error number of the first failure in `errore`.
  bool Attendi(int& errore);
  // Attendi, then ends the thread.
  bool Ferma(int& errore);
  ~ScrittoreBlocchi();

 private:
  void Scrivi();
  std::FILE* f_ = nullptr;
  std::thread thread_;
  std::mutex m_;
  std::condition_variable cv_;
  std::string blocco_;
  bool pieno_ = false, fine_ = false, guasto_ = false;
  int errore_ = 0;
};

}  // namespace qx
